/*
 * Shows both dots when some day of the launch event has a finished, unclaimed mission, and hides
 * them otherwise.
 */
#include "missions/launch/event_notif_checker.h"

#include "missions/launch/launch_mission_manager.h"

REGISTER(EventNotifChecker)

void EventNotifChecker::CheckLaunchMission() {
    bool anyToClaim = false;
    for (int day = 0; day < LaunchMissionManager::kDays; ++day) {
        anyToClaim = anyToClaim || LaunchMissionManager::instance->HasMissionToClaim(day);
    }
    mainNotif->SetActive(anyToClaim);
    launchNotif->SetActive(anyToClaim);
}
