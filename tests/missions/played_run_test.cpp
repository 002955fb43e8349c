/*
 * Plays a short scripted run to its victory and checks that the kills and the won stage count in
 * the daily missions and the launch missions, and are still there after a reboot.
 */
#include "missions/board/mission_manager.h"
#include "missions/launch/launch_mission_manager.h"
#include "support/run_test.h"

using GlobalEnum::MissionTaskTypes;

class MissionsInARunTest : public RunTest {
protected:
    static int Daily(int index) {
        return MissionManager::instance->GetMission(MissionManager::kDaily).at(index)->missionCurrent;
    }
    void WaitForMissions() {
        WaitFor([] { return LaunchMissionManager::instance->IsSetUp(); }, "the missions' set-up");
    }
};

TEST_F(MissionsInARunTest, AWonRunMovesTheKillAndStageMissionsForGood) {
    constexpr int kStageMission = 1, kKillMission = 2;
    Boot(Account::Veteran);
    WaitForMissions();
    // Two enemies come after one second and the victory after twenty; the wait below allows 60.
    StartRun(kOpenStage, {"00:01 spawn 2 basic_tadpole", "00:20 win"});
    WaitFor([] { return Daily(kStageMission) == 1; }, "the victory", 60);
    // The exact number of kills is left open; it only has to be above zero and the same after the
    // reboot.
    const int kills = Daily(kKillMission);
    EXPECT_GT(kills, 0);

    // The run's progress must have reached the server before the reboot reads it back.
    WaitForServer();
    Reboot();
    WaitForMissions();
    EXPECT_EQ(Daily(kStageMission), 1);
    EXPECT_EQ(Daily(kKillMission), kills);
    EXPECT_EQ(LaunchMissionManager::instance->GetMissionProgress(MissionTaskTypes::Stage), 1);
}
