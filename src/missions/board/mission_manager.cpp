#include "missions/board/mission_manager.h"

#include "engine/base/log.h"

REGISTER(MissionManager)

void MissionManager::OnCreate() {
    if (!instance) instance = this;
}

void MissionManager::CheckMissionProgress(GlobalEnum::MissionTaskTypes, int) {
    NotBuiltYet("MissionManager::CheckMissionProgress");
}

void MissionManager::CheckMissionProgress(GlobalEnum::MissionTaskTypes, GlobalEnum::CurrencyType, int) {
    NotBuiltYet("MissionManager::CheckMissionProgress");
}

void MissionManager::CheckAchievementKill(int) { NotBuiltYet("MissionManager::CheckAchievementKill"); }

void MissionManager::CheckMissionComplete() { NotBuiltYet("MissionManager::CheckMissionComplete"); }

void MissionManager::SaveDataAPI() { NotBuiltYet("MissionManager::SaveDataAPI"); }

void MissionManager::SaveKillDataAPI() { NotBuiltYet("MissionManager::SaveKillDataAPI"); }

std::int64_t MissionManager::GetLoginData(int) {
    NotBuiltYet("MissionManager::GetLoginData");
    return {};
}
