/*
 * Tests the launch missions across restarts: which days are open, what counts as progress, what
 * the boxes pay and what the file keeps. Several tests write a prepared record to the file and
 * then start the game, so that the manager loads it as its own progress. The last test looks at
 * the layout of the screen.
 */
#include "engine/scene/find.h"
#include "missions/launch/event_notif_checker.h"
#include "missions/launch/launch_mission_controller.h"
#include "missions/launch/launch_widgets.h"
#include "missions/login/dl_event_progress_reward_info.h"
#include "missions/missions_test.h"

class LaunchMissionsTest : public MissionsTest {
protected:
    using Data = LaunchMissionManager::LaunchMissionData;

    static std::string FilePath() { return Files::DataPath("msinlach.dat"); }
    void OpenScreen() {
        // A new day brings the login event up by itself, over what these tests look at.
        if (PlayUntil([] { return Scenes::IsLoaded("DailyLoginEvent"); }, 2)) {
            Scenes::Close("DailyLoginEvent");
            PlayFrames(2);
        }
        Open("LaunchMission");
        Play(0.5f);
    }
};

TEST_F(LaunchMissionsTest, ADayOpensPerCalendarDayAndOnlyOpenTasksCount) {
    // With this start, the reboot a day later falls on 1 January, so the count of days has to
    // cross the turn of a year.
    calendarStart -= kDay;  // 31 December
    BootWith({});
    EXPECT_EQ(Launches().GetCurrentMission().size(), 5u);
    // Both are reported on the first day, when only the equipment task is open. After the reboot
    // the first must read 0 and the second 10.
    Launches().LaunchMissionCheck(Tasks::UpCharacter, 1);
    Launches().LaunchMissionCheck(Tasks::GetEquipment, 10);

    RebootAfter(1);
    EXPECT_EQ(Launches().GetCurrentMission().size(), 10u);
    EXPECT_EQ(Launches().GetMissionProgress(Tasks::UpCharacter), 0);
    EXPECT_EQ(Launches().GetMissionProgress(Tasks::GetEquipment), 10);

    RebootAfter(9);
    // Five tasks a day, but no more than 35: ten days after the start there is no eleventh set.
    EXPECT_EQ(Launches().GetCurrentMission().size(), 35u);
    EXPECT_EQ(Launches().GetDayCount(), 0);
}

// A player who does nothing that counts on the first day keeps the event's days all the same.
TEST_F(LaunchMissionsTest, TheFirstDayIsKeptWithoutAnyProgress) {
    Boot(Account::Free);
    WaitForMissions();
    const Data first = Launches().GetMissionData();
    ASSERT_NE(first.firstDate, 0);
    RebootAfter(1);
    EXPECT_EQ(Launches().GetMissionData().firstDate, first.firstDate);
    EXPECT_GT(Launches().GetMissionData().lastDate, first.lastDate);
    EXPECT_EQ(Launches().GetDayCount(), 1);
    EXPECT_EQ(Launches().GetCurrentMission().size(), 10u);
}

TEST_F(LaunchMissionsTest, AllMissionsOpenEveryBoxAndQuittingPaysNoneAgain) {
    BootWith({});
    Data data = Launches().GetMissionData();
    // Counts high enough to complete every task, put in the file directly. Six days later the
    // seventh day is open too, so each day's tab has something to claim.
    data.loginCount = data.playStageCount = data.playChallengeCount = data.eqUpCount = data.eqMergeCount = 99;
    data.eqObtainCount = data.charUpCount = data.playWithPavo = data.playWithVesk = data.coinSpend = 99'999;
    Records::Save(FilePath(), data);
    RebootAfter(6);
    const int gems = Player().playerGems, tokens = Player().GetPlayerRevivalToken();
    EXPECT_TRUE(Find<EventNotifChecker>()->mainNotif->IsActiveSelf());

    OpenScreen();
    for (int day = 1; day <= LaunchMissionManager::kDays; ++day) {
        Tap("Days/Day " + ToText(day));
        Tap("Claim All");
    }
    EXPECT_NEAR(Launches().GetMissionData().missionProgress, 1, 0.0001f);
    Tap("Box 1/Chest");
    RebootAfter(0);  // without closing the screen

    // The wallet was read before the claims and is compared after the restart, so a lost payment
    // and a second one would both show.
    EXPECT_EQ(Player().playerGems, gems + 680);
    EXPECT_EQ(Player().GetPlayerRevivalToken(), tokens + 2);
    EXPECT_EQ(Launches().GetMissionData().rewardClaim, 7);
    EXPECT_FALSE(Find<EventNotifChecker>()->mainNotif->IsActiveSelf());
}

TEST_F(LaunchMissionsTest, ClosingTheScreenBeforeTheLoadKeepsTheFile) {
    PrepareWith({});
    Records::Save(FilePath(), Data{.loginCount = 3});
    Launch();
    // The gap under test: the player is loaded, the missions perhaps not yet. A save in it must
    // not put an empty record over the three logins.
    WaitFor([] { return PlayerInfo::instance && Player().isLoaded; }, "the login");
    Launches().SaveData();
    WaitForFirstScreen();
    WaitForMissions();
    EXPECT_EQ(Launches().GetMissionProgress(Tasks::Login), 3);
}

TEST_F(LaunchMissionsTest, ABoxsBalloonLeavesTheEventsTimerAndTheDayTabsInSight) {
    BootWith({});
    OpenScreen();
    std::vector<Ref<Object>> inSight = {FindObject("End Time")};
    for (const Ref<TabMenuPanel>& tab : Find<LaunchMissionController>()->menuPanels) inSight.push_back(tab->object);
    const auto boxes = std::ssize(Find<LaunchMissionController>()->rewardBoxes);
    // Without a box the loop below would pass and prove nothing.
    ASSERT_GT(boxes, 0);
    for (int box = 1; box <= boxes; ++box) {
        Tap("Box " + ToText(box) + "/Chest");
        Play(0.5f);
        const Ref<Object> balloon = Find<DLEventProgressRewardInfo>()->object;
        for (const Ref<Object>& other : inSight) {
            EXPECT_FALSE(balloon->WorldBounds().Overlaps(other->WorldBounds()))
                << "box " << box << ", " << other->Name();
        }
        Tap("Reward Info");
        Play(0.5f);
    }
}
