/*
 * Holds the one current set of addresses, which SetCurrent replaces, and a standby callback that a
 * hook on the request phase tries until it yields a URL.
 */
#include "engine/platform/server_addresses.h"

#include "engine/base/clock.h"
#include "engine/base/game_static.h"
#include "engine/scene/engine.h"

namespace {

struct Standby {
    std::function<std::optional<std::string>()> start;
    std::optional<double> lastTry;  // game time
};

GameStatic<ServerAddresses> current(ServerAddresses::Below("http://127.0.0.1:9"));
GameStatic<Standby> standby;

void TryStandby() {
    if (!standby->start) return;
    const double now = Time::PreciseNow();
    // SetStandby stamps lastTry with the time of its own call, so a callback handed over at 100 s
    // is first tried at 105 s, then at about 110 s.
    if (standby->lastTry && now - *standby->lastTry < ServerAddresses::kStandbyRetry) return;
    standby->lastTry = now;
    const std::optional<std::string> url = standby->start();
    if (!url) return;
    ServerAddresses::SetCurrent(ServerAddresses::Below(*url));
    // Without a callback the hook returns at once, so the first URL ends the retries.
    standby->start = nullptr;
}

// Before the frame's requests are sent, so that a check made in the frame the server came back finds it.
const PhaseHook tryStandby(Phase::Requests, TryStandby, -1);

}  // namespace

ServerAddresses ServerAddresses::Below(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return {url + "/api/", url + "/www/", url + "/admin/", url + "/time"};
}

const ServerAddresses& ServerAddresses::Current() { return current; }

void ServerAddresses::SetCurrent(ServerAddresses addresses) { current = std::move(addresses); }

void ServerAddresses::SetStandby(std::function<std::optional<std::string>()> start) {
    *standby = {.start = std::move(start), .lastTry = Time::PreciseNow()};
}
