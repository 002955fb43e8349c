#include "app/game_host.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>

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

    if (!options.offline && options.serverUrl.empty()) {
        localServer = std::make_unique<server::LocalServer>(server::Options{.dataDir = options.engine.dataFolder,
                                                                            .assetsDir = options.engine.assetFolder,
                                                                            .clock = std::move(serverClock),
                                                                            .version = options.serverVersion});
        options.serverUrl = localServer->BaseUrl();
    }

    engine = std::make_unique<Engine>(options.engine);
    if (options.offline) {
        Network::SetFault(NetworkFault::Down);
    } else {
        ServerAddresses::SetCurrent(ServerAddresses::Below(options.serverUrl));
    }
}

GameHost::~GameHost() = default;
