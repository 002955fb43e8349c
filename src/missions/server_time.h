#pragma once

#include <optional>

#include "engine/scene/routine.h"

// The game server's clock in Unix seconds. Without a usable answer it logs "Request time error" and gives nothing.
// A `timeout` of 0 is that of any request.
Task<std::optional<int>> AskServerTime(float timeout = 0);
