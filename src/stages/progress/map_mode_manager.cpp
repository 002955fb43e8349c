#include "stages/progress/map_mode_manager.h"

#include "engine/base/log.h"
#include "engine/text/strings.h"
#include "run/stage/world_mode_data.h"

REGISTER(MapModeManager)

void MapModeManager::StartLoadMapMode(std::string, std::string) { NotBuiltYet("MapModeManager::StartLoadMapMode"); }
void MapModeManager::SetStageStatusAfterConflict() { NotBuiltYet("MapModeManager::SetStageStatusAfterConflict"); }
void MapModeManager::NewLocalStage() { NotBuiltYet("MapModeManager::NewLocalStage"); }
void MapModeManager::UpdateAndSaveStageStatus(int, int, int) {
    NotBuiltYet("MapModeManager::UpdateAndSaveStageStatus");
}
void MapModeManager::UpdateStageThreshold(int, int, GlobalEnum::StageMode) {
    NotBuiltYet("MapModeManager::UpdateStageThreshold");
}
void MapModeManager::UpdateStageReward(int, int, GlobalEnum::StageMode) {
    NotBuiltYet("MapModeManager::UpdateStageReward");
}
void MapModeManager::UpdateChallengeRewardAPI(int) { NotBuiltYet("MapModeManager::UpdateChallengeRewardAPI"); }
void MapModeManager::UpdateChallengeRewardLocal(int) { NotBuiltYet("MapModeManager::UpdateChallengeRewardLocal"); }
void MapModeManager::SetStage() { NotBuiltYet("MapModeManager::SetStage"); }
void MapModeManager::GenerateLeaderboardLink() { NotBuiltYet("MapModeManager::GenerateLeaderboardLink"); }
void MapModeManager::LoadStageStatusJSON() { NotBuiltYet("MapModeManager::LoadStageStatusJSON"); }
void MapModeManager::SaveStageStatusJSON() { NotBuiltYet("MapModeManager::SaveStageStatusJSON"); }
void MapModeManager::LoadThresholdRewardStageJSON() { NotBuiltYet("MapModeManager::LoadThresholdRewardStageJSON"); }
void MapModeManager::SaveThresholdRewardStageJSON() { NotBuiltYet("MapModeManager::SaveThresholdRewardStageJSON"); }
std::string MapModeManager::GenerateZerosString(int count) { return JoinRepeated("0", count); }
