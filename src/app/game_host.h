// Everything that the game needs around it, short of a window: the locked data folder, a server and the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/launch_options.h"
#include "engine/storage/data_folder.h"

namespace server {
class LocalServer;
struct Options;
}  // namespace server

class GameHost {
public:
    static constexpr const char* kFirstScene = "_Loading";

    // Loads no scene. The embedded server calls its clock from threads of its own, and uses the system's when given
    // none; one that cannot start is logged, and the game plays offline while it is tried again. Throws a
    // std::exception with one line that is fit to show the player.
    explicit GameHost(LaunchOptions options, std::function<std::int64_t()> serverClock = {});
    ~GameHost();

    Engine& GetEngine() { return *engine; }

private:
    // The failure, or nothing once the server runs.
    std::string StartServer(const server::Options& options);

    // In this order, so that the engine's last uploads still find the server, and the lock outlasts both.
    DataFolder dataFolder;
    std::unique_ptr<server::LocalServer> localServer;
    std::unique_ptr<Engine> engine;
};
