/*
 * Clears stage 1 in normal and extreme mode, removes the device's file and checks that a new start
 * gets kills, claimed boxes and the next extreme stage back from the server.
 */
#include "engine/storage/files.h"
#include "stages/progress/map_mode_manager.h"
#include "support/game_test.h"

namespace {

using StageSync = GameTest;

TEST_F(StageSync, BothModesComeBackFromTheServerAlone) {
    Boot();
    MapModeManager::instance->UpdateStageReward(0, 2, GlobalEnum::StageMode::NormalMode);
    MapModeManager::instance->UpdateAndSaveStageStatus(1, 432, StageStatus::kCleared);
    MapModeManager::instance->stageMode = GlobalEnum::StageMode::ExtremeMode;
    MapModeManager::instance->UpdateAndSaveStageStatus(1, 87, StageStatus::kCleared);
    WaitForServer();
    // Only after the wait, or the saves might not have arrived yet.
    Files::Delete(Files::DataPath("userStageStatus.dat"));

    Reboot();
    const auto& stages = MapModeManager::instance->stageStatus;
    EXPECT_EQ(stages.at(0)->kill, 432);
    EXPECT_EQ(stages.at(0)->rewardCount, 2);
    EXPECT_EQ(stages.at(0)->exMode_Kill, 87);
    EXPECT_EQ(stages.at(1)->exMode_Status, StageStatus::kNew);
}

}  // namespace
