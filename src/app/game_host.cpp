#include "app/game_host.h"

#include <csignal>
#include <filesystem>
#include <optional>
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
    // while a server is down, rather than keep it from starting at all; it is tried again while the game plays.
    std::optional<server::Options> standby;
    std::string serverFailure;
    if (!options.offline && options.serverUrl.empty()) {
        server::Options serverOptions{.dataDir = options.engine.dataFolder,
                                      .assetsDir = options.engine.assetFolder,
                                      .clock = std::move(serverClock),
                                      .version = options.serverVersion};
        serverFailure = StartServer(serverOptions);
        if (localServer) {
            options.serverUrl = localServer->BaseUrl();
        } else {
            standby = std::move(serverOptions);
        }
    }

    engine = std::make_unique<Engine>(options.engine);
    if (standby) {
        Log::Error("The game's server cannot start, so the game plays offline: " + serverFailure);
        // Until it starts, the addresses lead where nothing listens.
        ServerAddresses::SetStandby([this, standby = std::move(*standby)]() -> std::optional<std::string> {
            if (const std::string failure = StartServer(standby); !failure.empty()) return std::nullopt;
            Log::Info("The game's server has started: the game can reach it again");
            return localServer->BaseUrl();
        });
    } else if (options.offline) {
        Network::SetFault(NetworkFault::Down);
    } else {
        ServerAddresses::SetCurrent(ServerAddresses::Below(options.serverUrl));
    }
}

std::string GameHost::StartServer(const server::Options& options) {
    try {
        localServer = std::make_unique<server::LocalServer>(options);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

GameHost::~GameHost() = default;
