// Where the game's servers are. The application settles this before the first scene loads.
#pragma once

#include <string>

struct ServerAddresses {
    std::string api, www, admin;  // each ends in "/"
    std::string time;

    // The four addresses of one server: "URL/api/", "URL/www/", "URL/admin/" and "URL/time".
    static ServerAddresses Below(std::string url);

    // Until they are set, as in tests and offline, they lie below a port of this machine where nothing listens.
    static const ServerAddresses& Current();
    static void SetCurrent(ServerAddresses addresses);
};
