#include "missions/launch/launch_mission_manager.h"

#include "engine/base/log.h"

REGISTER(LaunchMissionManager)

void LaunchMissionManager::OnCreate() {
    if (!instance) instance = this;
}

void LaunchMissionManager::LaunchMissionCheck(GlobalEnum::MissionTaskTypes, int) {
    NotBuiltYet("LaunchMissionManager::LaunchMissionCheck");
}
