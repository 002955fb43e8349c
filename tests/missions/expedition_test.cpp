#include "core/record/player_info.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "missions/expedition/expedition_manager.h"
#include "missions/expedition/expedition_system.h"
#include "missions/missions_test.h"

namespace {

class ExpeditionTest : public MissionsTest {
protected:
    static constexpr double kHour = 60 * 60;

    void Boot() {
        BootWith({});
        WaitForClock();
    }
    // Away for that long, and back.
    void ComeBackAfter(double seconds) {
        WaitForServer();
        AdvanceCalendar(seconds);
        Reboot();
        WaitForMissions();
        WaitForClock();
    }
    void WaitForClock() {
        WaitFor([] { return Expedition().IsClockRunning(); }, "the expedition's clock");
    }

    static ExpeditionSystem& Expedition() { return *ExpeditionSystem::instance; }
    static int Earned() { return Expedition().GetReward(RewardType::Coins, true); }
    static int Rate() { return Expedition().GetReward(RewardType::Coins, false); }
};

// The server's copy of the record is older than the device's credits; reading it must not pay them again.
TEST_F(ExpeditionTest, TimeAwayIsPaidOnceAndUpToTenHours) {
    Boot();
    ComeBackAfter(kHour / 2);
    const int rate = Rate();
    ASSERT_GT(rate, 0);
    const int earned = Earned();
    EXPECT_GE(earned, 30 * rate);
    EXPECT_LE(earned, 31 * rate);

    // Minutes credited after the latest save of the record are not on the server.
    Missions().SaveDataAPI();
    Play(3 * 60 + 1);
    EXPECT_EQ(Earned(), earned + 3 * rate);
    ComeBackAfter(5);
    EXPECT_LE(Earned(), earned + 4 * rate);
    ComeBackAfter(11 * kHour);
    EXPECT_EQ(Expedition().Timers(), ExpeditionSystem::maxTime);
    EXPECT_EQ(Earned(), 600 * rate);
    Play(90);
    EXPECT_EQ(Earned(), 600 * rate);
}

// A slow server: the screen is open before the clock knows the time away, and waits for it.
TEST_F(ExpeditionTest, OpeningTheScreenEarlyKeepsTheEarnings) {
    Boot();
    WaitForServer();
    AdvanceCalendar(kHour);
    Network::SetLatency(2);
    Reboot();
    Open("Expedition");
    EXPECT_FALSE(Expedition().IsClockRunning());
    WaitForClock();
    Play(1.5f);
    Network::SetLatency(Network::kWindowlessLatency);
    EXPECT_GE(Earned(), 60 * Rate());
    EXPECT_TRUE(Find<ExpeditionManager>()->expeditionClaimButton->interactable);
}

// A claim pays once and starts a cooldown; quick claims stop at the day's allowance, however it was reached.
TEST_F(ExpeditionTest, ClaimsAndTheirLimits) {
    Boot();
    ComeBackAfter(kHour);
    Open("Expedition");
    Play(1.5f);
    const int coins = Player().playerCoins, earned = Earned();
    Tap("Button - Claim");
    CloseRewards();
    EXPECT_EQ(Player().playerCoins, coins + earned);
    EXPECT_EQ(Earned(), 0);
    EXPECT_TRUE(Expedition().IsCooldown());
    EXPECT_FALSE(Find<ExpeditionManager>()->expeditionClaimButton->interactable);

    // The day's first quick claim is free and worth ten hours.
    const int rate = Rate();
    Tap("Button - QuickClaim");
    CloseRewards();
    EXPECT_EQ(Player().playerCoins, coins + earned + 600 * rate);
    EXPECT_EQ(Expedition().QuickClaimCount(), 1);

    // The next one takes a video. One that was closed early gives nothing, and leaves the button for another try.
    Tap("Button - QuickClaim");
    WaitForScene("AdPlaceholder");
    Play(0.5f);
    Tap("CloseAd");
    WaitForText("ADS NOT COMPLETE");
    EXPECT_EQ(Expedition().QuickClaimCount(), 1);
    EXPECT_TRUE(Find<ExpeditionManager>()->expeditionQuickClaimButton->interactable);

    // More used than allowed, as after a subscription ran out during the day.
    Expedition().SetCurrentQuickClaim("5");
    Missions().SaveDataAPI();
    ComeBackAfter(5);
    EXPECT_EQ(Expedition().QuickClaimCount(), 5);
    Open("Expedition");
    Play(1.5f);
    EXPECT_TRUE(Shows("Limit 0/3"));
    const int before = Player().playerCoins;
    Find<ExpeditionManager>()->QuickClaimReward();
    Play(1);
    EXPECT_EQ(Player().playerCoins, before);
    EXPECT_FALSE(Find<ExpeditionManager>()->expeditionQuickClaimButton->interactable);

    // The next day gives them back.
    ComeBackAfter(kDay);
    EXPECT_EQ(Expedition().QuickClaimCount(), 0);
}

// The game stayed open past midnight: a quick claim then still counts on the day before, and must not take one from the
// new day's allowance, which the next start gives.
TEST_F(ExpeditionTest, AQuickClaimAfterMidnightLeavesTheNewDaysClaims) {
    Boot();
    Prefs::SetInt("remove_ads", 1);
    Open("Expedition");
    Play(1.5f);
    Tap("Button - QuickClaim");
    CloseRewards();
    AdvanceCalendar(0.6 * kDay);  // 02:24 on Friday
    Tap("Button - QuickClaim");
    CloseRewards();
    ASSERT_EQ(Expedition().QuickClaimCount(), 2);

    ComeBackAfter(5);
    EXPECT_EQ(Expedition().QuickClaimCount(), 0);
    ComeBackAfter(5);
    EXPECT_EQ(Expedition().QuickClaimCount(), 0);
}

// Without the server's time the device's calendar tells the day, or every start would bring the day's quick claims
// back.
TEST_F(ExpeditionTest, QuickClaimsUsedStayUsedWhenTheServerIsDown) {
    Boot();
    Open("Expedition");
    Play(1.5f);
    Tap("Button - QuickClaim");
    CloseRewards();
    ASSERT_EQ(Expedition().QuickClaimCount(), 1);

    for (const double away : {60.0, kDay}) {
        WaitForServer();
        AdvanceCalendar(away);
        Restart();
        Network::SetFault(NetworkFault::Down);
        Launch();
        WaitForFirstScreen();
        WaitForClock();
        ASSERT_EQ(Expedition().serverTimeText, "Failed Request Server Time");
        EXPECT_EQ(Expedition().QuickClaimCount(), away < kDay ? 1 : 0) << away;
    }
}

}  // namespace
