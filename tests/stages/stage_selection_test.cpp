/*
 * Checks the stage carousel: which stage is centred, seen or chosen, and which reward boxes pay
 * out. Tests set the progress on the map first, since the carousel shows it when opened, and then
 * compare the player's purse with a copy taken before. Indexes count from 0 here, while saved
 * stage numbers count from 1.
 */
#include <set>

#include "engine/ui/slider.h"
#include "menu/menu_test.h"
#include "stages/selection/stage_reward.h"
#include "stages/selection/stage_selection_manager.h"
#include "stages/selection/stages.h"

namespace {

class StageSelectionTest : public MenuTest {
protected:
    void OpenCarousel() {
        Tap("Button - Stage");
        Play(1);
    }
    void Next() {
        Tap("Steps/Next");
        Play(1);
    }
    static StageSelectionManager& Carousel() { return *Find<StageSelectionManager>(); }
    static void Reach(int index, int milestones) {
        Map().UpdateStageThreshold(index, milestones, GlobalEnum::StageMode::NormalMode);
    }
};

TEST_F(StageSelectionTest, CentringMarksANewStageSeenAndOnlySelectingChoosesIt) {
    BootMenu();
    Map().UpdateAndSaveStageStatus(2, 10, StageStatus::kCleared);
    Stages::Select(1);
    OpenCarousel();
    EXPECT_EQ(Carousel().selectedIndex, 1);
    EXPECT_EQ(Map().stageStatus[2]->status, StageStatus::kNew);

    // Dragging left brings the next stage to the middle. That marks it seen, but StageIndex stays
    // 1 until Select is tapped.
    Drag({400, 600}, {150, 600});
    Play(1);
    EXPECT_EQ(Carousel().selectedIndex, 2);
    EXPECT_NEAR(Carousel().currentStage->object->Position().x, 270, 1);
    EXPECT_EQ(Map().stageStatus[2]->status, StageStatus::kSeen);
    EXPECT_EQ(Prefs::GetInt("StageIndex"), 1);

    Next();
    EXPECT_FALSE(Carousel().selectButton->IsActive());
    Tap("Steps/Previous");
    Tap("Select");
    PlayFrames(2);
    EXPECT_FALSE(Scenes::IsLoaded("_StageSelection"));
    EXPECT_EQ(Map().modeIndex, 2);
    EXPECT_EQ(Map().stage->stageText->text, "3");
}

TEST_F(StageSelectionTest, ABoxAlsoClaimsThoseBeforeItAndPaysOnce) {
    BootMenu();
    Reach(0, 2);
    Stages::Select(0);
    EXPECT_TRUE(Map().stage->rewardNotif->IsActive());
    const PlayerData before = Player();
    OpenCarousel();
    // Two milestones are reached, so the third box still hides its time.
    EXPECT_EQ(Carousel().rewardBoxList[2]->minuteText->text, "???");
    EXPECT_EQ(Carousel().progressSlider->value, 70);

    Tap("Box 2");
    // Claims all boxes again, the unreached third too: only boxes 1 and 2 may pay, and once each.
    for (const Ref<StageReward>& box : Carousel().rewardBoxList) box->ClaimStageReward();
    EXPECT_EQ(Player().playerCoins, before.playerCoins + 1000);
    EXPECT_EQ(Player().playerEnergy, before.playerEnergy + 10);
    EXPECT_EQ(Player().playerGems, before.playerGems);
    EXPECT_EQ(Map().stageStatus[0]->rewardCount, 2);
    EXPECT_EQ(Map().stageStatus[0]->exMode_RewardCount, 0);
    EXPECT_FALSE(Map().stage->rewardNotif->IsActive());
}

// As on every other reward tile of the game.
TEST_F(StageSelectionTest, TheBoxesGroupTheirAmounts) {
    BootMenu();
    OpenCarousel();
    std::set<std::string> amounts;
    for (const Ref<StageRewardItem>& item : FindAll<StageRewardItem>()) amounts.insert(item->rewardQty->text);
    EXPECT_TRUE(amounts.contains("1 000"));
    EXPECT_FALSE(amounts.contains("1000"));
}

TEST_F(StageSelectionTest, ALockedStageGivesNoClaim) {
    BootMenu();
    // Gives stage 3 all three milestones although the map has come only to stage 2, so the lock
    // alone refuses the claim.
    Reach(2, 3);
    Stages::Select(1);
    const int coins = Player().playerCoins;
    OpenCarousel();
    Next();
    EXPECT_FALSE(FindObject("Box 1")->Get<Button>()->interactable);
    // Called directly, past the disabled button, to show that the claim itself checks the lock.
    Carousel().rewardBoxList[0]->ClaimStageReward();
    EXPECT_EQ(Player().playerCoins, coins);
    EXPECT_EQ(Map().lastStage, 2);
}

}  // namespace
