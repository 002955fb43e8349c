/*
 * Picks the folder for the player's saves and claims it for one process. The constructor creates
 * it, opens a lock file inside, checks write access and takes an exclusive flock. The descriptor
 * stays open as a member, since closing it would give up the lock.
 */
#include "engine/storage/data_folder.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cstring>
#include <filesystem>

#include "engine/storage/descriptor.h"
#include "engine/storage/files.h"

namespace fs = std::filesystem;

std::string DataFolder::DefaultPath(const std::string& application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value, such as "data", is passed over like an unset one, and HOME decides.
    if (dataHome && *dataHome == '/') return fs::path(dataHome) / application;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw FileError("There is no home folder to keep the game's data in");
    return fs::path(home) / ".local/share" / application;
}

DataFolder::DataFolder(const std::string& path) {
    std::error_code error;
    // Only a folder created here is narrowed to its owner; an existing one keeps its permissions.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (error) throw FileError(fmt::format("Cannot create the data folder {}: {}", path, error.message()));

    lock = std::make_unique<Descriptor>(path + "/lock", O_RDWR | O_CREAT);
    if (!*lock || access(path.c_str(), W_OK) != 0) {
        throw FileError(fmt::format("Cannot write to the data folder {}: {}", path, std::strerror(errno)));
    }
    // The system lets go of this lock when the process ends, however it ends.
    if (flock(lock->Number(), LOCK_EX | LOCK_NB) != 0) {
        throw FileError(fmt::format("The data folder {} is in use by another copy of the game", path));
    }
}

DataFolder::~DataFolder() = default;
