// The driver's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/game_host.h"

struct DriveOptions {
    LaunchOptions launch;
    double now = 1767268800;  // noon UTC on Thursday 1 January 2026
    std::string account = "new";
    std::string firstScene = GameHost::kFirstScene;
    std::string logFile;
    std::string script;
    std::vector<std::string> lets;  // "NAME=VALUE", for $NAME in the script

    // What one process of a script hands to the next.
    int linesDone = 0;
    bool ownsDataFolder = false;
    std::vector<std::string> carriedLines;  // run before the script goes on

    // All of the above as it was written, those of the script's first line included.
    std::vector<std::string> arguments;

    bool IsResumed() const { return linesDone > 0; }

    // Nothing when only the help was asked for. Throws on a bad option.
    static std::optional<DriveOptions> Parse(std::vector<std::string> arguments);
};
