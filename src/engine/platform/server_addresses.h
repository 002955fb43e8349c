// Where the game's servers are. The application settles this before the first scene loads.
#pragma once

#include <functional>
#include <optional>
#include <string>

struct ServerAddresses {
    // How often a server on standby is tried again, in seconds of game time: well within the game's own checks.
    static constexpr double kStandbyRetry = 5;

    std::string api, www, admin;  // each ends in "/"
    std::string time;

    // The four addresses of one server: "URL/api/", "URL/www/", "URL/admin/" and "URL/time".
    static ServerAddresses Below(std::string url);

    // Until they are set, as in tests and offline, they lie below a port of this machine where nothing listens.
    static const ServerAddresses& Current();
    static void SetCurrent(ServerAddresses addresses);

    // For the application's own server when it could not start, as on a full disk: `start` is called every
    // kStandbyRetry seconds from now on, on the game's thread before a frame's requests leave, until it gives the
    // server's URL, which then becomes current. It must not throw.
    static void SetStandby(std::function<std::optional<std::string>()> start);
};
