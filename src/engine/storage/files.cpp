#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/base/worker_thread.h"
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
GameStatic<std::function<void()>> writerHold;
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

bool WriteToDisk(const std::string& path, std::string_view bytes, bool full = diskFull) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return false;
    if (full) {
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

// A whole file as it is on the disk, past the writer and the settling of interrupted writes. Nothing when it is
// missing or cannot be read.
std::optional<std::string> ReadAsItIs(const std::string& path) {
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

// Puts a draft in the file's place once the draft is on the disk. Gives what went wrong, or "".
std::string Replace(const std::string& path, std::string_view bytes, bool full) {
    const std::string draft = path + std::string(kDraft);
    if (!WriteToDisk(draft, bytes, full) || rename(draft.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(draft.c_str());
        return fmt::format("Cannot write {}: {}", path, std::generic_category().message(cause));
    }
    SyncFolderOf(path);
    return "";
}

struct Replacement {
    std::string path;
    std::string bytes;
    bool diskFull = false;
    std::function<void()> hold;  // for tests: run on the writer's thread before it writes
};

struct FailedReplacement {
    std::string path;
    std::string message;
};

// The thread that replaces files away from the game's thread, in the order they were handed to it. Only the game's
// thread calls it. It shares the queue and the failures with the thread, under the lock; the first in the queue is
// being written, and only the thread touches it but to read its path.
class Writer : WorkerThread {
public:
    Writer() = default;
    // Whatever is still queued is written first.
    ~Writer() { Stop(); }

    // A replacement of the file last queued takes the place of that one while it waits: only the newest bytes are
    // written.
    void Queue(Replacement replacement) {
        {
            const std::scoped_lock lock(mutex);
            if (queue.size() > 1 && queue.back().path == replacement.path) {
                queue.back() = std::move(replacement);
                return;
            }
            queue.push_back(std::move(replacement));
        }
        try {
            if (!thread.joinable()) thread = std::thread([this] { Run(); });
            work.notify_one();
        } catch (const std::system_error&) {
            // Without a thread to spare, it is written here and now.
            WriteQueue();
        }
    }

    bool Writes(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return std::ranges::any_of(queue, [&](const Replacement& queued) {
            return path == queued.path || path == queued.path + std::string(kDraft);
        });
    }

    // Waits until everything queued is written, and logs what failed.
    void Finish() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [&] { return queue.empty(); });
        NoteFailures(lock);
    }

    // Whether a replacement of the file failed since the last asking. With `wait`, after everything queued is written.
    bool TakeFailure(const std::string& path, bool wait) {
        if (wait) {
            Finish();
        } else {
            std::unique_lock lock(mutex);
            NoteFailures(lock);
        }
        return std::erase(failedPaths, path) > 0;
    }

    // At the engine's stop.
    void Forget() {
        Finish();
        failedPaths.clear();
    }

private:
    void NoteFailures(std::unique_lock<std::mutex>& lock) {
        std::vector<FailedReplacement> noted = std::exchange(failures, {});
        lock.unlock();
        for (const FailedReplacement& failure : noted) {
            Log::Error(failure.message);
            if (std::ranges::count(failedPaths, failure.path) == 0) failedPaths.push_back(failure.path);
        }
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            work.wait(lock, [&] { return !queue.empty() || stopping; });
            if (queue.empty()) return;
            lock.unlock();
            WriteQueue();
            lock.lock();
        }
    }

    // Until the queue is empty.
    void WriteQueue() {
        std::unique_lock lock(mutex);
        while (!queue.empty()) {
            const Replacement& job = queue.front();
            lock.unlock();
            if (job.hold) job.hold();
            std::string failure;
            if (ReadAsItIs(job.path) != job.bytes) {
                std::error_code showsInTheWrite;
                std::filesystem::create_directories(FolderOf(job.path), showsInTheWrite);
                failure = Replace(job.path, job.bytes, job.diskFull);
            }
            lock.lock();
            if (!failure.empty()) failures.push_back({job.path, std::move(failure)});
            queue.pop_front();
        }
        idle.notify_all();
    }

    std::condition_variable idle;
    std::deque<Replacement> queue;
    std::vector<FailedReplacement> failures;
    std::vector<std::string> failedPaths;  // the game's thread's own
};

// Every other operation on a file waits for it first, so that the changes land in the order they were made.
Writer writer;

// Nothing is left in flight once the game has quit, nor once the engine has stopped, which forgets the failures too.
const PhaseHook finishAtQuit(Phase::Quit, Files::FinishWrites, 90);
const PhaseHook finishAtShutdown(Phase::Shutdown, [] { writer.Forget(); }, -100);

// Readies the file's folder. False when the file holds those bytes already.
bool PrepareReplacing(const std::string& path, std::string_view bytes) {
    if (Files::Read(path) == bytes) return false;
    NoteBeforeWrite(path);
    std::error_code showsInTheWrite;
    std::filesystem::create_directories(FolderOf(path), showsInTheWrite);
    return true;
}

}  // namespace

std::string Files::DataPath(std::string_view name) {
    if (name.starts_with('/')) name.remove_prefix(1);
    if (!HasDataFolder()) throw FileError("There is no data folder");
    if (!StaysInside(name)) throw FileError(fmt::format("\"{}\" is not a name inside the data folder", name));
    return fmt::format("{}/{}", Engine::Options().dataFolder, name);
}

bool Files::HasDataFolder() { return !Engine::Options().dataFolder.empty(); }

bool Files::IsPlainName(std::string_view name) {
    const auto plain = [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_' || letter == '.' ||
               letter == ' ';
    };
    return !name.empty() && name.size() <= kMostPlainNameBytes && !name.starts_with('.') && !name.starts_with(' ') &&
           !name.ends_with(' ') && std::ranges::all_of(name, plain);
}

bool Files::Exists(const std::string& path) {
    if (writer.Writes(path)) writer.Finish();
    SettleInterruptedWrites();
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
    if (writer.Writes(path)) writer.Finish();
    SettleInterruptedWrites();
    return ReadAsItIs(path);
}

void Files::Write(const std::string& path, std::string_view bytes) {
    writer.Finish();
    if (!PrepareReplacing(path, bytes)) return;
    if (const std::string failure = Replace(path, bytes, diskFull); !failure.empty()) throw FileError(failure);
}

// The game's thread does not look into the folder here: a name that it has not met yet would wait there for the
// writer's rename, which a syncing disk can hold up for a tenth of a second and more. The writer leaves a file that
// already holds the bytes alone.
void Files::WriteInBackground(const std::string& path, std::string bytes) {
    SettleInterruptedWrites();
    NoteBeforeWrite(path);
    writer.Queue({path, std::move(bytes), diskFull, *writerHold});
}

bool Files::BackgroundWriteFailed(const std::string& path, bool wait) { return writer.TakeFailure(path, wait); }

void Files::FinishWrites() { writer.Finish(); }

void Files::WriteTogether(std::vector<FileChange> files) {
    writer.Finish();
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
    writer.Finish();
    SettleInterruptedWrites();
    if (unlink(path.c_str()) == 0) return SyncFolderOf(path);
    if (errno != ENOENT) ThrowCannot("delete", path);
}

void Files::SetAside(const std::string& path, std::string_view reason) {
    writer.Finish();
    SettleInterruptedWrites();
    std::string aside = path + ".unreadable";
    for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.unreadable{}", path, copy);
    if (rename(path.c_str(), aside.c_str()) != 0) ThrowCannot("set aside", path);
    SyncFolderOf(path);
    Log::Error(fmt::format("Cannot use {}: {}. It is kept as {}", path, reason, aside));
}

void Files::SetDiskFull(bool full) { diskFull = full; }

void Files::SetBeforeWrite(std::function<void(const std::string& path)> watcher) { beforeWrite = std::move(watcher); }

void Files::SetWriterHold(std::function<void()> hold) { writerHold = std::move(hold); }

std::optional<std::string> Files::ReadAsset(std::string_view name) {
    if (!StaysInside(name) || name.starts_with('/')) return std::nullopt;
    return Read(Assets::PathOf(name));
}
