// Straight from the menu into a run.
#include "core/scene_names.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "support/run_start.h"

namespace {

// Both commands share this and differ only in where the stage's data comes from.
void Run(Driver& driver, const Line& line, Shared<WorldModeData> (*stageOf)(int)) {
    if (!driver.PlayUntil([] { return Scenes::IsLoaded(SceneName::_mainMenu); })) Driver::Fail("the menu is not open");
    // The callback lets BeginRun pass frames in the game whenever it needs to.
    BeginRun(line.Int(0), stageOf(line.Int(0)), [&driver] { driver.PlayFrames(); });
}

// Gives the call the one-number form that the function pointer in Run expects.
Shared<WorldModeData> QuietStage(int number) { return StageWithTimeline(number); }

const DriveCommand commands[] = {
    {"run", "N", [](Driver& driver, const Line& line) { Run(driver, line, MapStage); }},
    {"quiet-run", "N", [](Driver& driver, const Line& line) { Run(driver, line, QuietStage); }},
};

}  // namespace
