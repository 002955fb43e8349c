#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/scene/engine.h"
#include "engine/storage/descriptor.h"
#include "engine/text/md5.h"
#include "engine/text/strings.h"

namespace {

constexpr off_t kLargestFile = 64 << 20;
constexpr std::string_view kDraft = ".new";
// Names the drafts of a WriteTogether once every one of them is whole, one "<md5> <name>" line each.
constexpr std::string_view kPendingWrites = "writes.pending";

[[noreturn]] void ThrowCannot(std::string_view action, const std::string& path) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path, std::strerror(errno)));
}

bool StaysInside(std::string_view name) {
    return !name.empty() && name.find('\0') == name.npos && std::ranges::count(Split(name, '/'), "..") == 0;
}

std::string FolderOf(const std::string& path) { return std::filesystem::absolute(path).parent_path(); }

// Makes a rename or a removal outlast a power cut.
void SyncFolderOf(const std::string& path) {
    if (const Descriptor folder{FolderOf(path), O_RDONLY | O_DIRECTORY}) fsync(folder.Number());
}

GameStatic<bool> diskFull(false);
GameStatic<std::function<void(const std::string&)>> beforeWrite;
GameStatic<bool> interruptedWritesSettled(false);

void NoteBeforeWrite(const std::string& path) {
    if (*beforeWrite) (*beforeWrite)(path);
}

std::string DataFolderPath() { return Engine::Options().dataFolder; }

// The name below the data folder of a path inside it.
std::string NameInDataFolder(const std::string& path) {
    const std::string folder = DataFolderPath() + "/";
    const std::string name = path.starts_with(folder) ? path.substr(folder.size()) : "";
    if (!StaysInside(name)) throw FileError(fmt::format("{} is not a file of the data folder", path));
    return name;
}

// Completes the renames of a WriteTogether whose marker is still there, and drops every draft that has none: such a
// draft was never whole, or was never meant to land alone.
void SettleInterruptedWrites() {
    if (*interruptedWritesSettled || !Files::HasDataFolder()) return;
    interruptedWritesSettled = true;
    const std::string folder = DataFolderPath();
    const std::string marker = fmt::format("{}/{}", folder, kPendingWrites);
    if (const std::optional<std::string> pending = Files::Read(marker)) {
        for (const std::string& line : Split(*pending, '\n')) {
            const size_t blank = line.find(' ');
            if (blank == line.npos || !StaysInside(line.substr(blank + 1))) continue;
            const std::string path = fmt::format("{}/{}", folder, line.substr(blank + 1));
            const std::string draft = path + std::string(kDraft);
            // A draft of other bytes comes from a later write, which never got as far as its own rename.
            const std::optional<std::string> bytes = Files::Read(draft);
            if (bytes && Md5Hex(*bytes) == line.substr(0, blank)) rename(draft.c_str(), path.c_str());
        }
        SyncFolderOf(marker);
        unlink(marker.c_str());
        Log::Info("Finished the writes that an earlier run left halfway");
    }
    bool dropped = false;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        if (entry.is_regular_file(unreadable) && entry.path().string().ends_with(kDraft)) {
            dropped |= unlink(entry.path().c_str()) == 0;
        }
    }
    if (dropped) SyncFolderOf(marker);
}

bool WriteToDisk(const std::string& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return false;
    if (diskFull) {
        bytes.remove_suffix(bytes.size() - bytes.size() / 2);
        if (write(file.Number(), bytes.data(), bytes.size()) >= 0) errno = ENOSPC;
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.Number()) == 0;
}

}  // namespace

std::string Files::DataPath(std::string_view name) {
    if (name.starts_with('/')) name.remove_prefix(1);
    if (!HasDataFolder()) throw FileError("There is no data folder");
    if (!StaysInside(name)) throw FileError(fmt::format("\"{}\" is not a name inside the data folder", name));
    return fmt::format("{}/{}", Engine::Options().dataFolder, name);
}

bool Files::HasDataFolder() { return !Engine::Options().dataFolder.empty(); }

bool Files::Exists(const std::string& path) {
    SettleInterruptedWrites();
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
    SettleInterruptedWrites();
    const Descriptor file(path, O_RDONLY);
    struct stat status{};
    if (!file || fstat(file.Number(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode) || status.st_size > kLargestFile) return std::nullopt;

    std::string bytes(status.st_size, '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t got = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
        if (got == 0 || (got < 0 && errno != EINTR)) return std::nullopt;
        if (got > 0) filled += got;
    }
    return bytes;
}

void Files::Write(const std::string& path, std::string_view bytes) {
    if (Read(path) == bytes) return;
    NoteBeforeWrite(path);
    std::error_code showsInTheWrite;
    std::filesystem::create_directories(FolderOf(path), showsInTheWrite);

    const std::string draft = path + std::string(kDraft);
    if (!WriteToDisk(draft, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(draft.c_str());
        errno = cause;
        ThrowCannot("write", path);
    }
    SyncFolderOf(path);
}

void Files::WriteTogether(std::vector<FileChange> files) {
    std::erase_if(files, [](const FileChange& file) { return Read(file.path) == file.bytes; });
    if (files.size() <= 1) {
        for (const FileChange& file : files) Write(file.path, file.bytes);
        return;
    }

    std::string pending;
    for (const FileChange& file : files)
        pending += fmt::format("{} {}\n", Md5Hex(file.bytes), NameInDataFolder(file.path));
    const std::string marker = DataPath(kPendingWrites);
    try {
        for (const FileChange& file : files) {
            NoteBeforeWrite(file.path);
            std::error_code showsInTheWrite;
            std::filesystem::create_directories(FolderOf(file.path), showsInTheWrite);
            if (!WriteToDisk(file.path + std::string(kDraft), file.bytes)) ThrowCannot("write", file.path);
        }
        for (const FileChange& file : files) SyncFolderOf(file.path);
        // From here on the change is made, and a crash is mended by the next start.
        Write(marker, pending);
    } catch (const FileError&) {
        const int cause = errno;
        for (const FileChange& file : files) unlink((file.path + std::string(kDraft)).c_str());
        errno = cause;
        throw;
    }
    for (const FileChange& file : files) {
        NoteBeforeWrite(file.path);
        // The marker stays, for the next start to finish the rest.
        if (rename((file.path + std::string(kDraft)).c_str(), file.path.c_str()) != 0) ThrowCannot("write", file.path);
    }
    SyncFolderOf(marker);
    Delete(marker);
}

bool Files::TryWrite(const std::string& path, std::string_view bytes) {
    try {
        Write(path, bytes);
        return true;
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

void Files::Delete(const std::string& path) {
    SettleInterruptedWrites();
    if (unlink(path.c_str()) == 0) return SyncFolderOf(path);
    if (errno != ENOENT) ThrowCannot("delete", path);
}

void Files::SetAside(const std::string& path, std::string_view reason) {
    SettleInterruptedWrites();
    std::string aside = path + ".unreadable";
    for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.unreadable{}", path, copy);
    if (rename(path.c_str(), aside.c_str()) != 0) ThrowCannot("set aside", path);
    SyncFolderOf(path);
    Log::Error(fmt::format("Cannot use {}: {}. It is kept as {}", path, reason, aside));
}

void Files::SetDiskFull(bool full) { diskFull = full; }

void Files::SetBeforeWrite(std::function<void(const std::string& path)> watcher) { beforeWrite = std::move(watcher); }

std::optional<std::string> Files::ReadAsset(std::string_view name) {
    if (!StaysInside(name) || name.starts_with('/')) return std::nullopt;
    return Read(Assets::PathOf(name));
}
