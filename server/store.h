#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/calendar.h"

namespace SQLite {
class Database;
}

namespace server {

struct Player {
    std::string id;
    std::string deviceId;
    UnixTime joined = 0;
};

// The database: players, the named JSON documents of each, and a few server-wide counters. Not thread-safe.
class Store {
public:
    // A damaged database is moved aside and reported, and a new one begun.
    explicit Store(const std::filesystem::path& dataDir);
    ~Store();

    // Keeps all of the work's writes, or none of them when it throws.
    void Transact(const std::function<void()>& work);

    Player PlayerOfDevice(const std::string& deviceId, UnixTime now);  // new at the device's first visit
    std::optional<Player> FindPlayer(const std::string& id);
    std::vector<Player> PlayersWith(const std::string& document);  // oldest first

    nlohmann::json Load(const Player& player, const std::string& document, nlohmann::json fallback);
    void Save(const Player& player, const std::string& document, const nlohmann::json& content);

    // Adds one and returns the new count.
    int Count(const std::string& counter);

private:
    std::unique_ptr<SQLite::Database> database;
};

}  // namespace server
