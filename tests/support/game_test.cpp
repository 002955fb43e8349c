/*
 * Runs the whole game against a server in the same process, both on the fixture's data folder.
 * Either side can be replaced alone: Restart swaps the engine and keeps the server, StartServer
 * does the reverse, and both set the server's address again. The waits play frames until their
 * condition holds, and throw when time runs out.
 */
#include "support/game_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <stdexcept>

#include "core/scene_names.h"
#include "engine/base/clock.h"
#include "engine/net/network.h"
#include "engine/platform/server_addresses.h"
#include "engine/text/strings.h"
#include "engine/ui/ui_probe.h"
#include "server/local_server.h"

namespace {

constexpr float kLongerThanASave = 0.2f;  // seconds

// The server's threads may not read the engine's clock.
std::atomic<std::int64_t> serverClock;
// Copies the time in the input phase, so the server sees the clock of the latest frame.
const PhaseHook keepServerClock(Phase::Input, [] { serverClock = static_cast<std::int64_t>(Time::UnixNow()); });

}  // namespace

GameTest::GameTest() : Finger([this](int frames) { PlayFrames(frames); }) {
    // Writing to a connection that the other side has closed would otherwise end the whole test
    // program.
    std::signal(SIGPIPE, SIG_IGN);
    // No frame has run yet, so the hook has not set the clock for this test.
    serverClock = static_cast<std::int64_t>(calendarStart);
    StartServer();
}

// Members of this class are destroyed before those of EngineTest, so without this the server would
// go while the engine still runs.
GameTest::~GameTest() { engine.reset(); }

void GameTest::StartServer(const std::string& version) {
    // The old server is gone before the new one opens the same data folder.
    localServer.reset();
    localServer = std::make_unique<server::LocalServer>(server::Options{.dataDir = options.dataFolder,
                                                                        .assetsDir = options.assetFolder,
                                                                        .clock = [] { return serverClock.load(); },
                                                                        .version = version});
    ServerAddresses::SetCurrent(ServerAddresses::Below(localServer->BaseUrl()));
}

void GameTest::Boot(Account account, const std::function<void(AccountSetup&)>& adjust) {
    Prepare(account, adjust);
    Launch();
    WaitForFirstScreen();
}

void GameTest::Reboot() {
    Restart();
    Launch();
    WaitForFirstScreen();
}

void GameTest::Prepare(Account account, const std::function<void(AccountSetup&)>& adjust) {
    PrepareAccount(account, [this] { PlayFrames(); }, adjust);
}

void GameTest::Launch() { Open(SceneName::_loading); }

void GameTest::WaitForFirstScreen() {
    // Launch has already waited for the loading scene to appear, so its absence means that it has
    // finished. Called without Launch, this could return at once.
    WaitFor([] { return !Scenes::IsLoaded(SceneName::_loading) && !Scenes::IsLoaded(SceneName::sceneTransition); },
            "the end of the loading");
}

void GameTest::Restart() {
    EngineTest::Restart();
    ServerAddresses::SetCurrent(ServerAddresses::Below(localServer->BaseUrl()));
}

void GameTest::Open(std::string_view scene) {
    Scenes::Load(scene);
    WaitForScene(scene);
}

void GameTest::WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds) {
    if (PlayUntil(condition, seconds)) return;
    throw std::runtime_error(fmt::format("waited in vain for {}\nscenes: {}\ntexts: {}", what,
                                         Join(Scenes::Loaded(), ", "), Join(UiProbe::VisibleTexts(), " | ")));
}

void GameTest::WaitForScene(std::string_view scene) {
    WaitFor([scene] { return Scenes::IsLoaded(scene); }, scene);
}

void GameTest::WaitForText(std::string_view part) {
    WaitFor([part] { return Shows(part); }, part);
}

void GameTest::WaitForServer() {
    // A save may not have been posted yet, and the pending count could be 0 too early. These 12
    // frames let it go out first.
    Play(kLongerThanASave);
    WaitFor([] { return Network::PendingCount() == 0; }, "the server's replies");
}

bool GameTest::Shows(std::string_view part) {
    return std::ranges::any_of(UiProbe::VisibleTexts(),
                               [part](const std::string& text) { return Contains(text, part); });
}
