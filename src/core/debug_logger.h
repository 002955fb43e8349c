// The game's own diagnostic output. A line is written exactly as it is passed.
#pragma once

#include <string_view>

#include "engine/base/log.h"

class DebugLogger {
public:
    static void Log(std::string_view msg) { ::Log::Info(msg); }
    static void Warning(std::string_view msg) { ::Log::Warning(msg); }
    static void Error(std::string_view err) { ::Log::Error(err); }
};
