/*
 * Drives the mission screen by taps and checks what it shows, what it pays and what remains after
 * a reboot. Each test boots with a prepared record, opens the screen and picks a tab where needed.
 * Claimed missions give points, points make reward boxes glow, and a tapped box pays into the
 * player's account. Achievements pay directly, tier by tier. Two tests read the cards' texts to
 * check how large numbers are written.
 */
#include <algorithm>
#include <cctype>
#include <set>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "missions/board/achievement_manager.h"
#include "missions/board/mission_box_reward.h"
#include "missions/board/mission_cards.h"
#include "missions/board/mission_controller.h"
#include "missions/missions_test.h"

class MissionScreenTest : public MissionsTest {
protected:
    void OpenScreen() {
        Open("Mission");
        Play(0.5f);
    }
    // Counts the boxes that can be claimed now. The tests of the weekly boxes switch to that tab
    // before asking.
    static int GlowingBoxes() {
        return static_cast<int>(
            std::ranges::count_if(FindAll<MissionBoxReward>(), [](const auto& box) { return box->GetClaimStatus(); }));
    }
};

TEST_F(MissionScreenTest, QuickClaimsAndAQuickCloseLoseNoPoints) {
    // Six daily missions are complete, at the indices 0, 2, 5, 6, 7 and 8, and none is claimed
    // yet.
    BootWith({._dailyProgress = "1,0,300,0,0,1,1,2000,1,0"});
    OpenScreen();
    // The claims come two frames apart, and the screen closes right after the last one, so points
    // must not depend on a claim's animation running to its end.
    for (int i = 0; i < 3; ++i) {
        Tap("Claim");
        PlayFrames(2);
    }
    Tap("Claim All");
    Tap("Missions/Back");
    Play(0.1f);

    OpenScreen();
    // Six claims of ten points make 60, which is enough for three boxes.
    EXPECT_EQ(Missions().GetPoints(MissionManager::kDaily), 60);
    EXPECT_EQ(GlowingBoxes(), 3);
    EXPECT_EQ(OnServer()._dailyClaimed, "1,0,1,0,0,1,1,1,1,0");
}

TEST_F(MissionScreenTest, EightTensReachTheBoxAtEightyAndTheBoxesPayOnceTogether) {
    // Seven missions are claimed, which gives 70 points; the last one is complete but unclaimed
    // and brings the 80 that the fourth box needs.
    BootWith({._weeklyProgress = "5,0,0,0,3,10,3,5,30000,3,7", ._weeklyClaimed = "1,0,0,0,1,1,1,1,1,1,0"});
    // The balances are noted before the screen opens, because the checks below compare differences
    // and not totals.
    const int coins = Player().playerCoins, gems = Player().playerGems, tokens = Player().GetPlayerRevivalToken();
    const auto items = Player().equipmentInventory.size();
    OpenScreen();
    // A little after noon less than twelve hours are left until midnight, so the whole hours read
    // 11.
    EXPECT_TRUE(Find<MissionController>()->resetTimeText->text.starts_with("Next Reset in: 11 Hour")) << "daily";
    Tap("Weekly");
    // From Thursday noon to the Monday on which the weekly list starts again.
    EXPECT_TRUE(Find<MissionController>()->resetTimeText->text.starts_with("Next Reset in: 3 Day, 11 Hour"));
    EXPECT_EQ(GlowingBoxes(), 3);
    Tap("Claim");
    Play(1);
    EXPECT_EQ(GlowingBoxes(), 4);

    // A tap on one glowing box collects all four, and the sums below are their joint contents.
    Tap("Weekly Progress/Boxes/Box 2/Chest");
    RebootAfter(0);  // without closing the screen
    EXPECT_EQ(Player().playerCoins, coins + 4000);
    EXPECT_EQ(Player().playerGems, gems + 50);
    EXPECT_EQ(Player().GetPlayerRevivalToken(), tokens + 2);
    EXPECT_EQ(Player().equipmentInventory.size(), items + 3);
    OpenScreen();
    Tap("Weekly");
    // The boxes must be recorded as claimed after the reboot, or they would pay a second time.
    EXPECT_EQ(GlowingBoxes(), 0);
}

// The coins of an achievement's tile read as every other reward tile's do.
TEST_F(MissionScreenTest, AnAchievementsRewardGroupsItsAmount) {
    BootWith({});
    OpenScreen();
    Tap("Achievements");
    std::set<std::string> amounts;
    for (const auto& card : FindAll<AchievementCard>()) amounts.insert(card->achievementRewardCount->text);
    // The first check proves that a tile with a thousand exists; without it the second would pass
    // on a screen that shows no such amount.
    EXPECT_TRUE(amounts.contains("1 000"));
    EXPECT_FALSE(amounts.contains("1000"));
}

// So does a number in a mission's title, an achievement's description or their progress.
TEST_F(MissionScreenTest, TheNumbersOfTitlesGroupTheirThousands) {
    // The second achievement has its first tier claimed, so its card shows the next target, 600 of
    // 5 000.
    BootWith({._achieveProgress = "0,600", ._achieveClaimed = "0,1"});
    OpenScreen();
    std::vector<std::string> texts;
    for (const char* tab : {"Daily", "Weekly"}) {
        Tap(tab);
        for (const auto& card : FindAll<MissionCard>()) {
            texts.push_back(card->missionDescriptionText->text);
            texts.push_back(card->textProgress->text);
        }
    }
    Tap("Achievements");
    for (const auto& card : FindAll<AchievementCard>()) {
        texts.push_back(card->achievementDescriptionText->text);
        texts.push_back(card->textProgress->text);
    }
    const auto shows = [&](const std::string& text) { return std::ranges::find(texts, text) != texts.end(); };
    EXPECT_TRUE(shows("Spend 30 000 coins"));
    EXPECT_TRUE(shows("Defeat 5 000 enemies"));
    EXPECT_TRUE(shows("600/5 000"));
    for (const std::string& text : texts) {
        // Measures the longest run of digits in each text. "30 000" has a run of three, whereas
        // "30000" would have five and fail.
        int run = 0, longest = 0;
        for (const char c : text)
            longest = std::max(longest, run = std::isdigit(static_cast<unsigned char>(c)) ? run + 1 : 0);
        EXPECT_LT(longest, 4) << text;
    }
}

// One press pays at most one tier of each achievement, even when the progress covers several.
TEST_F(MissionScreenTest, AnAchievementPaysOneTierAPressAndStaysComplete) {
    BootWith({._achieveProgress = "60,0,250", ._achieveClaimed = "0,0,2"});
    const int gems = Player().playerGems;
    Missions().CheckMissionProgress(Tasks::Stage, 1);  // not counted while a tier waits
    OpenScreen();
    Tap("Achievements");
    // These refer to the open screen's own button and badge, so later checks see their current
    // state; they are not used after the reboot.
    const auto& claimAll = Find<MissionController>()->btnClaimAll.at(2);
    const auto& badge = Find<MissionController>()->missionAlert.at(2);
    Tap("Claim All");
    CloseRewards();
    // The first and the third achievement pay one tier each, 20 and 100 gems together.
    EXPECT_EQ(Player().playerGems, gems + 20 + 100);
    // The progress is still 60: the stage reported above was not added.
    EXPECT_TRUE(Shows("60/10"));
    // The first achievement's progress covers its next tiers too: it can still be claimed, from the button as well.
    EXPECT_TRUE(badge->IsActive());
    EXPECT_TRUE(claimAll->interactable);
    Tap("Claim");
    CloseRewards();
    EXPECT_EQ(Player().playerGems, gems + 20 + 100 + 40);
    EXPECT_TRUE(claimAll->interactable);
    Tap("Claim All");
    CloseRewards();
    EXPECT_EQ(Player().playerGems, gems + 20 + 100 + 40 + 80);
    // The first achievement has now paid 20, 40 and 80 gems, and its next tier lies beyond the 60
    // reached, so nothing is left to claim.
    EXPECT_TRUE(Shows("60/200"));
    EXPECT_FALSE(badge->IsActive());
    EXPECT_FALSE(claimAll->interactable);

    RebootAfter(1);
    const auto& achievements = AchievementManager::instance->GetAchievement();
    EXPECT_EQ(achievements.at(0)->targetvalue, 200);
    EXPECT_TRUE(achievements.at(2)->isComplete);
}
