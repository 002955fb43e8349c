#include "app/game_host.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/net/network.h"
#include "engine/platform/server_addresses.h"
#include "server/local_server.h"

namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// The build folder has an assets/ of its own, which holds only what CMake keeps.
fs::path FindAssets() {
    for (fs::path folder = ExecutableFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets" / "art")) return folder / "assets";
    }
    throw std::runtime_error("There is no assets folder in or above " + ExecutableFolder().string());
}

}  // namespace

GameHost::GameHost(LaunchOptions options, std::function<std::int64_t()> serverClock)
    : dataFolder(options.engine.dataFolder) {
    std::signal(SIGPIPE, SIG_IGN);  // a connection that breaks is a failed request, not the end of the game
    options.engine.dataFolder = fs::absolute(options.engine.dataFolder).string();
    options.engine.assetFolder = FindAssets().string();
    options.engine.builtFolder = ExecutableFolder().string();

    // A server that cannot start, as on a full disk, leaves the game to play on from the device's record, as it does
    // while a server is down, rather than keep it from starting at all.
    std::string serverFailure;
    if (!options.offline && options.serverUrl.empty()) {
        try {
            localServer = std::make_unique<server::LocalServer>(server::Options{.dataDir = options.engine.dataFolder,
                                                                                .assetsDir = options.engine.assetFolder,
                                                                                .clock = std::move(serverClock),
                                                                                .version = options.serverVersion});
            options.serverUrl = localServer->BaseUrl();
        } catch (const std::exception& error) {
            serverFailure = error.what();
            options.offline = true;
        }
    }

    engine = std::make_unique<Engine>(options.engine);
    if (!serverFailure.empty())
        Log::Error("The game's server cannot start, so the game plays offline: " + serverFailure);
    if (options.offline) {
        Network::SetFault(NetworkFault::Down);
    } else {
        ServerAddresses::SetCurrent(ServerAddresses::Below(options.serverUrl));
    }
}

GameHost::~GameHost() = default;
