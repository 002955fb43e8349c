// Starts a run from the open menu without its buttons or its energy cost. For RunTest and the driver.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/shared.h"

struct WorldModeData;

// A stage of the map, counted from 1.
Shared<WorldModeData> MapStage(int number);
// A copy of it that has this timeline, and no drops. Without one, nothing happens for an hour.
Shared<WorldModeData> StageWithTimeline(int number, std::vector<std::string> timeline = {});

// Plays `stage` as the map's stage of that number, and returns once the count-down is over and the hero is armed.
void BeginRun(int number, Shared<WorldModeData> stage, const std::function<void()>& playFrame);
