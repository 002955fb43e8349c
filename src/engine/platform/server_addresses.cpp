#include "engine/platform/server_addresses.h"

#include "engine/base/game_static.h"

static GameStatic<ServerAddresses> current(ServerAddresses::Below("http://127.0.0.1:9"));

ServerAddresses ServerAddresses::Below(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return {url + "/api/", url + "/www/", url + "/admin/", url + "/time"};
}

const ServerAddresses& ServerAddresses::Current() { return current; }

void ServerAddresses::SetCurrent(ServerAddresses addresses) { current = std::move(addresses); }
