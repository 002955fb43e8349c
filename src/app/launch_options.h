// How the game is to be started.
#pragma once

#include <string>

#include "engine/scene/engine.h"

namespace CLI {
class App;
}

struct LaunchOptions {
    EngineOptions engine;       // its asset folders are found by the GameHost
    std::string serverUrl;      // empty for the embedded server
    std::string serverVersion;  // what the embedded server announces as the newest; empty for the application's own
    bool offline = false;

    // Declares the options that the game and the test driver share: --data-dir, --server, --offline and --size.
    void AddTo(CLI::App& commandLine);
};
