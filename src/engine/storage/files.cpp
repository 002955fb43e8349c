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
#include "engine/text/strings.h"

namespace {

constexpr off_t kLargestFile = 64 << 20;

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

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Files::Read(const std::string& path) {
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
    if (*beforeWrite) (*beforeWrite)(path);
    std::error_code showsInTheWrite;
    std::filesystem::create_directories(FolderOf(path), showsInTheWrite);

    const std::string draft = path + ".new";
    if (!WriteToDisk(draft, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(draft.c_str());
        errno = cause;
        ThrowCannot("write", path);
    }
    SyncFolderOf(path);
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
    if (unlink(path.c_str()) == 0) return SyncFolderOf(path);
    if (errno != ENOENT) ThrowCannot("delete", path);
}

void Files::SetAside(const std::string& path, std::string_view reason) {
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
