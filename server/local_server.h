#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct Options {
    std::filesystem::path dataDir;    // holds the database; created when missing
    std::filesystem::path assetsDir;  // the game's assets folder, of which only server/ is read
    int port = 0;                     // 0 takes any free one
    // Unix seconds, the system's when empty. Called from the server's threads.
    std::function<std::int64_t()> clock;
    std::string version;  // announced as the newest; the application's own when empty
};

// The game server, listening on loopback on threads of its own for as long as this object lives.
// Below BaseUrl() it serves /api/, /www/, /admin/ and /time; docs/server.md lists the routes.
class LocalServer {
public:
    // Returns once requests are accepted. Throws std::runtime_error when the port, the database or a data file
    // cannot be used.
    explicit LocalServer(Options options);
    ~LocalServer();

    int Port() const;
    // "http://127.0.0.1:PORT", with no slash at the end.
    std::string BaseUrl() const;

    // Closes the port without waiting for idle clients; a write under way still completes. May be called twice.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace server
