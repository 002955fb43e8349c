/*
 * Checks how mission progress is counted, saved to the server, reset by the calendar and recovered
 * when a save or a load goes wrong. The record tests store a record, launch the game, report
 * progress through Missions() and compare the comma-separated lists that OnServer() reads back.
 * The position in a list identifies the mission, so Daily(4) is the fifth number of
 * _dailyProgress. A reboot often stands between a change and its proof, because resets and resends
 * take place at a start. Two plain tests at the end cover the countdown's wording and the first
 * day of a week.
 */
#include "engine/net/network.h"
#include "engine/storage/json.h"
#include "engine/text/dates.h"
#include "missions/board/achievement_manager.h"
#include "missions/countdown_text.h"
#include "missions/missions_test.h"
#include "shop/piggy_bank/piggy_bank_manager.h"

using GlobalEnum::CurrencyType;
using GlobalEnum::EnemiesType;

class MissionRecordTest : public MissionsTest {
protected:
    // Reads the running game's own count, not the server's, so a test can tell the two apart; at()
    // throws if the index is outside the list.
    static int Daily(int index) { return Missions().GetMission(MissionManager::kDaily).at(index)->missionCurrent; }

    // Stops just before the main menu would ask for the record.
    void LaunchUpToTheMenu() {
        Launch();
        // The instance is tested first, so isLoaded is read only once there is a player.
        WaitFor([] { return PlayerInfo::instance && Player().isLoaded; }, "the login");
    }
};

// Progress has two routes: ordinary reports reach the server by themselves, while kills stay in
// the game until SaveKillDataAPI() sends them.
TEST_F(MissionRecordTest, ReportsGoToTheFirstUnfinishedMissionAndKillsWaitForTheirSave) {
    BootWith({._dailyProgress = "0,0,299,0,40"});  // a list stored before it grew

    Missions().CheckMissionProgress(Tasks::Energy, 15);
    Missions().CheckMissionProgress(Tasks::Spend, CurrencyType::Gems, 1);
    Missions().CheckMissionProgress(Tasks::Spend, CurrencyType::Coin, 700);
    // Energy makes 40 + 15 = 55, the coins land in the eighth number, and the entries that the
    // short stored list lacked are filled with zeros. The gem moves nothing in the daily list.
    EXPECT_EQ(OnServer()._dailyProgress, "0,0,299,0,55,0,0,700,0,0");
    // This count does not separate the currencies: 1 gem and 700 coins make 701.
    EXPECT_EQ(Launches().GetMissionProgress(Tasks::Spend), 701);

    // A kill is reported twice, once as mission progress and once with its enemy type, which feeds
    // _achieveKill.
    for (const EnemiesType type : {EnemiesType::Common, EnemiesType::Boss, EnemiesType::Special}) {
        Missions().CheckMissionProgress(Tasks::Kill, 1);
        Missions().CheckAchievementKill(type);
    }
    // Nothing of the three kills may be on the server yet.
    EXPECT_EQ(OnServer()._achieveKill, "0,0,0,0");
    Missions().SaveKillDataAPI();
    const Record saved = OnServer();
    // The first kill completes the mission that stood at 299, and the other two pass on to the
    // next kill mission, hence 300 and 2. The weekly list has all three in one mission.
    EXPECT_EQ(saved._dailyProgress, "0,0,300,2,55,0,0,700,0,0");
    EXPECT_EQ(saved._weeklyProgress, "0,0,3,0,0,0,0,0,700,1,0");
    EXPECT_EQ(saved._achieveKill, "1,0,0,1");
    EXPECT_TRUE(saved._achieveProgress.starts_with("0,3,0,1,")) << saved._achieveProgress;
}

// The calendar starts on a Thursday. The two reboots lead to the Sunday and then the Tuesday, so
// the first crosses only day limits and the second also the start of a week.
TEST_F(MissionRecordTest, ALaterDayResetsTheDailyListAndANewWeekTheWeeklyOne) {
    BootWith({._dailyProgress = "1",
              ._dailyClaimed = "1",
              ._weeklyProgress = "2",
              ._dailyRewardClaim = "1,0,0,0,0",
              ._weeklyRewardClaim = "1,0,0,0,0",
              ._achieveProgress = "1",
              ._daysLoginCount = 3,
              ._piggyPlayCount = 4});
    // One claimed daily mission is worth ten points.
    EXPECT_EQ(Missions().GetPoints(MissionManager::kDaily), 10);
    EXPECT_EQ(PiggyBankManager::Instance()->GetPiggyPlayCount(), 4);

    RebootAfter(3);  // Sunday, still the same week
    Record saved = OnServer();
    // Points follow the claimed missions, so they fall to zero when the daily claims are cleared.
    EXPECT_EQ(Missions().GetPoints(MissionManager::kDaily), 0);
    EXPECT_EQ(saved._dailyProgress, "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(saved._dailyRewardClaim, "0,0,0,0,0");
    // The weekly list keeps its 2 and is merely filled up to its eleven entries.
    EXPECT_EQ(saved._weeklyProgress, "2,0,0,0,0,0,0,0,0,0,0");

    RebootAfter(2);  // Tuesday: the Monday was not played, and the week has begun all the same
    saved = OnServer();
    EXPECT_EQ(saved._weeklyProgress, "0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(saved._weeklyRewardClaim, "0,0,0,0,0");
    // Achievements and the piggy bank's count belong to no day or week, so both resets must leave
    // them alone.
    EXPECT_TRUE(saved._achieveProgress.starts_with("1,"));
    EXPECT_EQ(saved._piggyPlayCount, 4);
    // Pins the number of fields in the stored JSON; a field added to or taken from the record has
    // to change this number too.
    EXPECT_EQ(Records::ToJson(saved).Count(), 26);
}

// A game left open past midnight keeps the day's list until the next start, which must still find the day new, though
// the record was saved after midnight.
TEST_F(MissionRecordTest, ASaveAfterMidnightLeavesTheNextStartToResetTheDay) {
    BootWith({._dailyProgress = "0,0,0,0,30", ._dailyClaimed = "1"});
    AdvanceCalendar(0.6 * kDay);  // 02:24 on Friday
    // The old day's list goes on counting, 30 + 15 = 45, and this save happens on the new date. A
    // reset that looked only at the date of the last save would miss the new day.
    Missions().CheckMissionProgress(Tasks::Energy, 15);
    EXPECT_EQ(OnServer()._dailyProgress, "0,0,0,0,45,0,0,0,0,0");

    RebootAfter(0);
    const Record saved = OnServer();
    EXPECT_EQ(saved._dailyProgress, "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(saved._dailyClaimed, "0,0,0,0,0,0,0,0,0,0");

    // The new day's list counts from here, and a later start on that day keeps it.
    Missions().CheckMissionProgress(Tasks::Energy, 15);
    // The day has already been reset once, so this start must not clear the 15 again.
    RebootAfter(0);
    EXPECT_EQ(Daily(4), 15);
}

// A save that the server did not take is kept on the device and sent with the next start, unless the server's record
// has changed since, when the server's stands.
TEST_F(MissionRecordTest, ALostSaveIsSentAgainUnlessTheServerMovedOn) {
    BootWith({._dailyProgress = "0,0,120"});
    // Each round adds 15 that the server never gets, once with an error and once with the
    // connection down, so the game is 30 ahead of the server.
    for (const NetworkFault fault : {NetworkFault::Error, NetworkFault::Down}) {
        Network::SetFault(fault);
        Missions().CheckMissionProgress(Tasks::Energy, 15);
        // The fault stays in force while the game plays on, so that the save meets it.
        Play(0.5f);
        Network::SetFault(NetworkFault::None);
    }
    EXPECT_EQ(OnServer()._dailyProgress, "0,0,120");  // neither save arrived
    RebootAfter(0);
    EXPECT_EQ(Daily(4), 30);
    EXPECT_EQ(OnServer()._dailyProgress, "0,0,120,0,30,0,0,0,0,0");

    Network::SetFault(NetworkFault::Error);
    Missions().CheckMissionProgress(Tasks::Energy, 15);
    Play(0.5f);
    Network::SetFault(NetworkFault::None);
    // Another device's save is imitated by changing a copy of the server's record and posting it
    // while this device still holds an unsent one.
    Record elsewhere = OnServer();
    elsewhere._dailyProgress = "0,0,300,0,30,0,0,0,0,0";
    WaitForServer();
    const PendingReply reply = Http::Post({.url = Config::URL() + "player/save_achievement",
                                           .form = {{"pid", Player().player_id},
                                                    {"gid", Config::kGameId},
                                                    {"uid", Player().uid},
                                                    {"ach", Records::ToJson(elsewhere).ToText()},
                                                    {"sig", Player().Signature()}}});
    WaitFor([&reply] { return reply.IsDone(); }, "another device's save");
    RebootAfter(0);
    // The 15 that were not delivered are dropped: 30 and not 45, beside the 300 from the other
    // device.
    EXPECT_EQ(Daily(4), 30);
    EXPECT_EQ(Daily(2), 300);
}

// The server stopped answering after the record was read, and the menu went offline: a box claimed meanwhile must not
// be offered again once the server is back.
TEST_F(MissionRecordTest, ChangesMadeOfflineReachTheServerWithTheNextStart) {
    BootWith({._dailyProgress = "0,0,0,0,30"});
    Player().SetOffline(true);
    Missions().CheckMissionProgress(Tasks::Energy, 15);
    // The claimed box is part of the same unsent record as the progress, so the next start has to
    // deliver both.
    Missions().SetClaimData(MissionManager::kDaily, "1,0,0,0,0");
    Missions().SaveDataAPI();
    Play(0.5f);
    EXPECT_EQ(OnServer()._dailyProgress, "0,0,0,0,30");

    RebootAfter(0);
    const Record saved = OnServer();
    EXPECT_EQ(saved._dailyProgress, "0,0,0,0,45,0,0,0,0,0");
    EXPECT_EQ(saved._dailyRewardClaim, "1,0,0,0,0");
}

// The server's time arrives, and the save's answer is a 200 that does not come from the server.
TEST_F(MissionRecordTest, ASaveAnsweredWithWhatIsNotTheServersWordIsSentAgain) {
    BootWith({._dailyProgress = "0,0,120"});
    for (const char* spoilt : {"<html>", ""}) {
        Network::SetResponder([spoilt](const WebRequest& request) {
            // Only the time request gets a usable answer. Everything else receives status 200 with
            // a spoilt body, so the status alone must not count as a successful save.
            if (!request.url.ends_with("get_time")) return WebReply::WithStatus(200, spoilt);
            return WebReply::WithStatus(200, Json::Object().Set("i_time_now", DateTime::Now().ToUnix()).ToText());
        });
        Missions().CheckMissionProgress(Tasks::Energy, 15);
        Play(0.5f);
        Network::SetResponder({});
    }
    EXPECT_EQ(OnServer()._dailyProgress, "0,0,120");
    RebootAfter(0);
    // Both rounds were kept on the device: 2 x 15 = 30.
    EXPECT_EQ(Daily(4), 30);
    EXPECT_EQ(OnServer()._dailyProgress, "0,0,120,0,30,0,0,0,0,0");
}

// Covers the two moments before the missions are ready: before the record has been read, and after
// reading but before set-up. A save of the still empty lists at either moment would wipe the
// stored 120.
TEST_F(MissionRecordTest, ASaveDuringTheLoadWaitsAndKeepsTheStoredProgress) {
    PrepareWith({._dailyProgress = "0,0,120", ._achieveProgress = "1"});
    LaunchUpToTheMenu();
    Missions().CheckMissionProgress(Tasks::Upgrade, 1);
    Actions::SetupMission();
    WaitFor([] { return Missions().IsRecordLoaded(); }, "the record");
    // Makes sure that the calls below really fall into the gap between loading and set-up;
    // otherwise the test would pass without trying it.
    ASSERT_FALSE(Missions().IsSetUp());
    Missions().CheckMissionProgress(Tasks::Upgrade, 1);
    Missions().SetLoginData(MissionManager::kDaysLoginCount, 2);
    WaitForMissions();

    const Record saved = OnServer();
    EXPECT_EQ(saved._dailyProgress, "0,0,120,0,0,0,0,0,0,0");
    EXPECT_TRUE(saved._achieveProgress.starts_with("1,"));
    // Login data set in that gap is kept and does reach the server.
    EXPECT_EQ(saved._daysLoginCount, 2);
}

// WithParamInterface adds only GetParam(), since the fixture already brings googletest's Test
// base; TestWithParam would bring in a second one.
class FailedMissionLoadTest : public MissionRecordTest, public testing::WithParamInterface<NetworkFault> {};

TEST_P(FailedMissionLoadTest, PlaysOnFromZerosAndNeverReplacesTheServersRecord) {
    PrepareWith({._dailyProgress = "0,0,120"});
    LaunchUpToTheMenu();
    // The fault begins after the login, so it strikes the loading of the record and not the start
    // of the game.
    Network::SetFault(GetParam());
    Actions::SetupMission();
    WaitForMissions();
    Network::SetFault(NetworkFault::None);
    WaitForFirstScreen();
    // Ends the offline state, so that the server's record cannot stay unchanged merely because the
    // game is offline.
    Player().SetOffline(false);

    Missions().CheckMissionProgress(Tasks::Stage, 1);
    EXPECT_EQ(Daily(1), 1);
    // The stored 120 was never read, so this game shows 0 and must not send its lists, even after
    // a claim.
    EXPECT_EQ(Daily(2), 0);
    Open("Mission");
    Play(0.5f);
    Tap("Claim");
    Play(1);
    EXPECT_EQ(OnServer()._dailyProgress, "0,0,120");
}

// Runs the test once for each way of failing: no connection, no answer, and two kinds of unusable
// answer.
INSTANTIATE_TEST_SUITE_P(Faults, FailedMissionLoadTest,
                         testing::Values(NetworkFault::Down, NetworkFault::Hang, NetworkFault::Garbage,
                                         NetworkFault::MistypedBody));

TEST(CountdownText, ShowsTheTwoLargestUnits) {
    // The second unit is the one directly below the first and is left out when zero: 48 hours and
    // a minute give "2 Day", not "2 Day, 1 Minute". 53 hours are 2 x 24 + 5, and a time already
    // past reads as zero seconds.
    const std::pair<double, const char*> cases[] = {
        {53 * 3600, "2 Day, 5 Hour"}, {48 * 3600 + 60, "2 Day"},      {3 * 3600 + 59, "3 Hour"},
        {3660, "1 Hour, 1 Minute"},   {2410, "40 Minute, 10 Second"}, {9, "9 Second"},
        {-5000, "0 Second"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(seconds)), text);
}

TEST(StartOfWeek, IsTheMondayThatBeganTheWeek) {
    const DateTime monday(2026, 1, 5);
    // Goes from Monday to Sunday at 23:00, so neither the late hour nor the Sunday may tip over
    // into the next week.
    for (int day = 0; day < 7; ++day) EXPECT_EQ(StartOfWeek(monday.AddDays(day).AddHours(23)), monday) << day;
    EXPECT_EQ(StartOfWeek(DateTime(2026, 1, 4, 23, 59)), DateTime(2025, 12, 29));  // a Sunday ends the week before
}
