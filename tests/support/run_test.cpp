/*
 * Boots the game if no player exists yet, then lets BeginRun start the chosen stage.
 */
#include "support/run_test.h"

#include "run/afk_detector.h"
#include "support/run_start.h"

void RunTest::BootOnce() {
    if (!PlayerInfo::instance) Boot();
}

void RunTest::StartRun(int stage) {
    BootOnce();
    BeginRun(stage, MapStage(stage), [this] { PlayFrames(); });
}

void RunTest::StartRun(int stage, std::vector<std::string> timeline) {
    BootOnce();
    BeginRun(stage, StageWithTimeline(stage, std::move(timeline)), [this] { PlayFrames(); });
}

void RunTest::StartQuietRun(int stage) {
    StartRun(stage, {});
    // The detector is looked up only after StartRun has returned, with the run under way.
    Find<AfkDetector>()->SetEnabled(false);
}
