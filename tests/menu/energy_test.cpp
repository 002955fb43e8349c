/*
 * Checks how energy refills by one point every 300 seconds up to 100, what a run costs, and when
 * the refill notice is scheduled. The stored due time of the next point drives the refill:
 * ReopenMenu writes an energy count and a due time, then reloads the menu, which works out the
 * points earned meanwhile. In turns an offset in seconds into the text form of that due time,
 * negative for a point already overdue.
 */
#include "engine/platform/services.h"
#include "menu/menu_test.h"

namespace {

class EnergyTest : public MenuTest {
protected:
    void BootWithEnergy(int energy) {
        BootMenu(Account::Free, [energy](AccountSetup& account) { account.record.playerEnergy = energy; });
    }
    // As after a run: a new menu, with the next point due in that many seconds.
    void ReopenMenu(int energy, const std::string& due) {
        // Both values have to be in place before the reload, since the new menu does its catching
        // up as it opens.
        Player().SetEnergy(energy);
        Prefs::SetString(MainMenuManager::ENERGY_SAVE_KEY, due);
        ReloadMenu();
    }
    static std::string In(double seconds) { return DateTime::Now().AddSeconds(seconds).ToText(); }
};

TEST_F(EnergyTest, TheMenuCatchesUpWithTheTimeAway) {
    struct Case {
        int energy, dueIn, expected, nextPointIn;  // 0: no countdown
    };
    BootMenu();
    // A point 1000 s overdue counts itself plus 1000 / 300 = 3 more, so 90 becomes 94 with 300 -
    // 100 = 200 s left. At 98, 700 s overdue would give 3 points, but the count stops at 100. A
    // count already above full, such as 130, is neither raised nor cut.
    for (const Case& c : {Case{90, -1000, 94, 200},
                          {98, -700, 100, 0},
                          {130, -9000, 130, 0},
                          {50, 40, 50, 40},
                          // A clock set back an hour or a year since the point was stored.
                          {50, 3600, 50, 300},
                          {50, 365 * 86400, 50, 300}}) {
        SCOPED_TRACE(c.dueIn);
        ReopenMenu(c.energy, In(c.dueIn));
        EXPECT_EQ(Player().GetEnergy(), c.expected);
        EXPECT_EQ(Menu().energyText->text, std::to_string(c.expected) + "/100");
        EXPECT_EQ(Menu().isCountingEnergy, c.nextPointIn > 0);
        if (c.nextPointIn > 0) EXPECT_NEAR(Menu().currentEnergyRemainingTime, c.nextPointIn, 1.2);
    }
    // Text that cannot be read as a date grants no point and starts a full 300 s countdown, which
    // shows 04:59 once it has begun to run.
    ReopenMenu(50, "no date");
    EXPECT_EQ(Player().GetEnergy(), 50);
    EXPECT_EQ(Menu().energyMaxText->text, "04:59");
}

TEST_F(EnergyTest, ACountAboveFullIsShortenedAsTheCoinsAndGemsAre) {
    BootMenu();
    for (const auto& [energy, text] :
         {std::pair{130, "130/100"}, {12'345, "12 345/100"}, {2'147'483'647, "2147.48M/100"}}) {
        ReopenMenu(energy, In(-60));
        EXPECT_EQ(Menu().energyText->text, text);
    }
}

TEST_F(EnergyTest, APointAddsToWhatOtherScreensGaveAndStopsAtFull) {
    BootMenu();
    ReopenMenu(60, In(3));
    // The menu opened with 60, so a point added to a remembered count would give 61; added to the
    // current 99 it gives 100.
    Player().SetEnergy(99);
    Play(4);
    EXPECT_EQ(Player().GetEnergy(), 100);
    EXPECT_EQ(Menu().energyMaxText->text, "MAX");
    EXPECT_FALSE(Menu().isCountingEnergy);
}

TEST_F(EnergyTest, ARunNeedsFifteenAndRestartsTheCountdown) {
    BootWithEnergy(14);
    Tap(kPlay);
    EXPECT_TRUE(Shows("Not enough energy"));
    EXPECT_FALSE(Menu().isLaunching);
    Play(10);
    Tap("Later");

    // Exactly 15 is enough and leaves 0. The countdown then starts again from a full 300 s.
    Player().SetEnergy(15);
    Tap(kPlay);
    EXPECT_EQ(Player().GetEnergy(), 0);
    EXPECT_NEAR(Menu().currentEnergyRemainingTime, 300, 0.5);
    EXPECT_TRUE(Shows("-15"));
    WaitForRun();
    EXPECT_EQ(Player().GetEnergy(), 0);
}

TEST_F(EnergyTest, LeavingTheGameSchedulesTheRefillNoticeUnlessFull) {
    BootMenu();
    engine->NotifyFocus(false);
    EXPECT_TRUE(Notifications::Scheduled().empty());
    engine->NotifyFocus(true);
    Player().SetEnergy(85);
    engine->NotifyFocus(false);
    ASSERT_EQ(Notifications::Scheduled().size(), 1u);
    // 100 - 85 = 15 points are missing, at 300 s each: 4500 s.
    EXPECT_EQ(Notifications::Scheduled()[0].delay, 4500);
}

}  // namespace
