#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One file's new bytes, for Files::WriteTogether.
struct FileChange {
    std::string path;
    std::string bytes;
};

// Whole files, by full path. To keep a record in one, see engine/storage/records.h.
class Files {
public:
    // The path of a file in the data folder; a leading "/" is allowed. Throws FileError for a name that leads
    // elsewhere.
    static std::string DataPath(std::string_view name);
    // False only for an engine that was started without one.
    static bool HasDataFolder();
    // A name that the game may keep for a file of the data folder, as in a preference: it leads nowhere else, and
    // every file system takes it with the endings that the game and this class add. That is 1 to kMostPlainNameBytes
    // letters, digits, "-", "_", "." and blanks, neither starting with "." nor starting or ending with a blank.
    static constexpr std::size_t kMostPlainNameBytes = 100;
    static bool IsPlainName(std::string_view name);

    static bool Exists(const std::string& path);
    // Nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    // Replaces the file so that a crash at any moment leaves either the old bytes or the new. Throws FileError.
    static void Write(const std::string& path, std::string_view bytes);
    // The same, made on a thread of its own so that the caller does not wait for the disk. Writes are made in the
    // order they were handed over, and a file's newest bytes take the place of those still waiting behind the write
    // in flight. Every other write, delete or set-aside, and every read or look-up of a file still to be written,
    // first waits for them all, so that changes land in the order they were made and reads see the newest bytes; so do
    // the quit and the engine's stop. A kill loses what had not landed. Failures are logged by whatever waits next, or
    // by BackgroundWriteFailed.
    static void WriteInBackground(const std::string& path, std::string bytes);
    // True, once, when a write of the file handed to WriteInBackground has failed since the last asking. With `wait`,
    // after every write handed over has landed; without, a write not yet made counts as not failed.
    static bool BackgroundWriteFailed(const std::string& path, bool wait);
    // Waits until every write handed to WriteInBackground has landed, or failed and been logged.
    static void FinishWrites();
    // Replaces several files of the data folder so that a crash at any moment leaves either all the old ones or all the
    // new: a change interrupted after its last new file was whole is finished by the next start, and one
    // interrupted before is dropped. Files whose bytes are unchanged are left alone. Throws FileError, leaving the old
    // files.
    static void WriteTogether(std::vector<FileChange> files);
    // The same for a file that the game can do without for a while, as when the disk is full: it logs a failure, and
    // gives false.
    static bool TryWrite(const std::string& path, std::string_view bytes);
    // A missing file is no error.
    static void Delete(const std::string& path);
    // Renames a file that cannot be used to "<name>.unreadable", so that the next save does not destroy it, and logs
    // why.
    static void SetAside(const std::string& path, std::string_view reason);

    // For tests and the driver: until the engine stops, every write runs out of space halfway through.
    static void SetDiskFull(bool full);
    // For tests and the driver: called with the path before each file is written, and before each file of
    // WriteTogether takes its new bytes' place, until the engine stops.
    static void SetBeforeWrite(std::function<void(const std::string& path)> watcher);
    // For tests: called on the writer's thread before each write that WriteInBackground hands it, until the engine
    // stops.
    static void SetWriterHold(std::function<void()> hold);

    // A file below assets/, such as "text/banned_words.txt". Nothing when it is missing or the name leads elsewhere.
    static std::optional<std::string> ReadAsset(std::string_view name);
};
