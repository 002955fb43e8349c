/*
 * Keeps the server's records in one SQLite file: rows for players and counters, JSON text for
 * documents. The constructor opens and checks the file; the other methods share that one
 * connection and prepare their statements anew at each call. PlayerOfDevice and Count write and
 * then read back, so they rely on their caller to keep other threads out.
 */
#include "server/store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <iostream>
#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr int busyTimeoutMs = 2000;

// A commit reaches the write-ahead log before the reply leaves, so it survives a kill without waiting for the disk.
constexpr const char* schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE, joined INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS documents (
        player INTEGER NOT NULL, name TEXT NOT NULL, content TEXT NOT NULL, PRIMARY KEY (name, player));
    CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, count INTEGER NOT NULL);
)";

std::unique_ptr<SQLite::Database> Open(const std::filesystem::path& file) {
    using std::filesystem::perms;
    auto database =
        std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
    // It holds the device ids, which are the players' only credentials.
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
    // Comes after the permissions, since SQLite gives the -wal and -shm files it creates the mode
    // of the database file.
    database->exec(schema);
    // Gives "ok" or the first problem found, which is thrown with a code that makes the
    // constructor start afresh.
    const std::string health = database->execAndGet("PRAGMA quick_check(1)").getString();
    if (health != "ok") throw SQLite::Exception(health, SQLITE_CORRUPT);
    return database;
}

void MoveAside(const std::filesystem::path& file) {
    std::string aside = file.string() + ".damaged";
    while (std::filesystem::exists(aside)) aside += "~";
    // The log moves along under a matching name: it may hold commits that the main file lacks, and
    // must not be left beside the new database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string part = file.string() + suffix;
        if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + suffix);
    }
    std::cerr << "The server's database cannot be read and was moved to " << aside << '\n';
}

template <typename... Values>
SQLite::Statement Prepare(SQLite::Database& database, const char* sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    int position = 0;
    (statement.bind(++position, values), ...);
    return statement;
}

Player ReadPlayer(const SQLite::Statement& row) {
    return {row.getColumn("id").getString(), row.getColumn("device").getString(), row.getColumn("joined").getInt64()};
}

}  // namespace

Store::Store(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    const std::filesystem::path file = dataDir / "server.db";
    try {
        database = Open(file);
    } catch (const SQLite::Exception& error) {
        // Other failures, such as a locked file or a full disk, do not mean that the data is
        // damaged, so they go to the caller and the file stays in place.
        if (error.getErrorCode() != SQLITE_NOTADB && error.getErrorCode() != SQLITE_CORRUPT) throw;
        MoveAside(file);
        database = Open(file);
    }
}

Store::~Store() = default;

void Store::Transact(const std::function<void()>& work) {
    // Rolls back in its destructor unless commit was reached. The work must not call Transact
    // itself, as SQLite does not nest transactions.
    SQLite::Transaction transaction(*database);
    work();
    transaction.commit();
}

// A known device breaks the UNIQUE rule, so its insert is ignored and its id and joining time
// stay. The first player gets 100001, a later one the highest id plus one.
Player Store::PlayerOfDevice(const std::string& deviceId, UnixTime now) {
    Prepare(*database,
            "INSERT OR IGNORE INTO players VALUES ((SELECT COALESCE(MAX(id), 100000) + 1 FROM players), ?, ?)",
            deviceId, now)
        .exec();
    SQLite::Statement query = Prepare(*database, "SELECT * FROM players WHERE device = ?", deviceId);
    query.executeStep();
    return ReadPlayer(query);
}

// The id is bound as text; the column's integer affinity turns "100001" into a number, and text
// that is no number matches no row.
std::optional<Player> Store::FindPlayer(const std::string& id) {
    SQLite::Statement query = Prepare(*database, "SELECT * FROM players WHERE id = ?", id);
    if (!query.executeStep()) return std::nullopt;
    return ReadPlayer(query);
}

std::vector<Player> Store::PlayersWith(const std::string& document) {
    SQLite::Statement query = Prepare(
        *database, "SELECT players.* FROM players JOIN documents ON player = id WHERE name = ? ORDER BY id", document);
    std::vector<Player> players;
    while (query.executeStep()) players.push_back(ReadPlayer(query));
    return players;
}

nlohmann::json Store::Load(const Player& player, const std::string& document, nlohmann::json fallback) {
    SQLite::Statement query =
        Prepare(*database, "SELECT content FROM documents WHERE player = ? AND name = ?", player.id, document);
    if (!query.executeStep()) return fallback;
    return nlohmann::json::parse(query.getColumn(0).getString());
}

void Store::Save(const Player& player, const std::string& document, const nlohmann::json& content) {
    Prepare(*database, "INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", player.id, document, content.dump()).exec();
}

// The first call for a name inserts 1; later ones meet the primary key and raise the row's count
// instead.
int Store::Count(const std::string& counter) {
    Prepare(*database, "INSERT INTO counters VALUES (?, 1) ON CONFLICT DO UPDATE SET count = count + 1", counter)
        .exec();
    SQLite::Statement query = Prepare(*database, "SELECT count FROM counters WHERE name = ?", counter);
    query.executeStep();
    return query.getColumn(0).getInt();
}

}  // namespace server
