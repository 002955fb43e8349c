#include <algorithm>

#include "core/common/utility_tools.h"
#include "core/record/player_info.h"
#include "core/rewards/reward_object.h"
#include "core/scene_names.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/hero/player_currency.h"
#include "run/panels/number_counter.h"
#include "run/panels/panel_gameplay_result.h"
#include "run/run_prefs.h"
#include "run/stage/stage_outcome.h"
#include "run/stage/stage_time.h"
#include "run/stage/world_mode_data.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/progress/world_mode_carrier.h"
#include "support/run_start.h"
#include "support/run_test.h"

namespace {

class ResultTest : public RunTest {
protected:
    void End(bool won, float seconds, int kills) {
        Game().stageTime->time = seconds;
        Hero().UpdatePlayerKillCount(static_cast<float>(kills));
        Display().OpenGameOver(won);
        WaitForScene(SceneName::gameplayResult);
    }
    static StageStatus& Stage(int number) { return *MapModeManager::instance->stageStatus.at(number - 1); }
};

TEST(Milestones, LieAtAThirdTwoThirdsAndTheEnd) {
    for (const auto [seconds, reached] : {std::pair{209.f, 0}, {210, 1}, {419, 1}, {420, 2}, {599, 2}, {600, 3}}) {
        EXPECT_EQ(StageOutcome::Milestones(seconds, 600), reached) << seconds;
    }
}

TEST_F(EngineTest, EachChapterOpensOnceAndInOrder) {
    EXPECT_EQ(StageOutcome::UnlockComic(24), "");
    EXPECT_EQ(StageOutcome::UnlockComic(19), "Comic Ch2");
    EXPECT_EQ(StageOutcome::UnlockComic(19), "");
    EXPECT_EQ(StageOutcome::UnlockComic(24), "Comic Ch2.5");
    EXPECT_EQ(StageOutcome::UnlockComic(29), "Comic Ch3");
    EXPECT_EQ(StageOutcome::UnlockComic(29), "");
}

TEST_F(ResultTest, AWinClearsTheStageAndSelectsTheNext) {
    Boot(Account::Free, [](AccountSetup& account) { account.lastStage = 1; });
    StartQuietRun();
    // Steep enough that the essence tells which stage it was rolled for.
    Game().playerCurrency->essenceMultiplier = 10;
    End(true, 3000, 57);
    EXPECT_EQ(Stage(1).status, StageStatus::kCleared);
    EXPECT_EQ(Stage(1).kill, 57);
    EXPECT_EQ(Stage(1).threshold, 3);
    EXPECT_EQ(Stage(2).status, StageStatus::kNew);
    EXPECT_EQ(Prefs::GetInt("NewStageUnlocked"), 1);
    EXPECT_EQ(Prefs::GetInt(RunPrefs::kStageIndex), 1);
    EXPECT_LE(Game().playerCurrency->essenceAmount, 1500);
}

TEST_F(ResultTest, ALossKeepsOnlyItsMilestonesEvenWhenTheyAreFewer) {
    StartQuietRun();
    const StageStatus before = Stage(1);
    Stage(1).threshold = 3;
    // Past the first milestone only, however long the stage is.
    End(false, UtilityTools::TimeToSeconds(MapStage(1)->timerDuration) * 0.4f, 57);
    EXPECT_EQ(Stage(1).threshold, 1);
    EXPECT_EQ(Stage(1).status, before.status);
    EXPECT_EQ(Stage(1).kill, before.kill);
}

TEST_F(ResultTest, AnExtremeClearWithFewerKillsKeepsTheRecord) {
    StartQuietRun();
    MapModeManager::instance->stageMode = GlobalEnum::StageMode::ExtremeMode;
    Stage(1).exMode_Kill = 100;
    End(true, 3000, 57);
    EXPECT_EQ(Stage(1).exMode_Kill, 100);
    EXPECT_EQ(Stage(1).exMode_Threshold, 3);
    EXPECT_EQ(Prefs::GetInt(RunPrefs::kStageIndex), 0);
}

// The cards come in one by one, but every one of them is credited as the first comes in, so that a game closed while
// they come in keeps them all.
TEST_F(ResultTest, EveryRewardCardIsCreditedAsTheFirstComesIn) {
    Prefs::SetInt("remove_ads", 1);
    StartQuietRun();
    Game().playerCurrency->playerCoin = 345;
    const auto coins = [] { return std::stoi(PlayerInfo::instance->GetCurrency()); };
    const int before = coins();
    End(true, 3000, 5);
    const auto cards = [] {
        const Ref<Object> list = FindWithTag("RewardParent");
        return list ? list->Children() : std::vector<Ref<Object>>{};
    };
    const auto shown = [&cards] { return std::ranges::count_if(cards(), &Object::IsActiveSelf); };
    WaitFor([&shown] { return shown() > 0; }, "the first card");
    EXPECT_EQ(shown(), 1);
    EXPECT_GE(cards().size(), 3u);  // the essence, the experience and the coins at least
    EXPECT_EQ(coins(), before + 345);
    WaitForText("Tap to continue");
    EXPECT_EQ(shown(), std::ssize(cards()));
    EXPECT_EQ(coins(), before + 345);
}

// Trials and the tower credit nothing on this screen, so it shows their totals alone.
TEST_F(ResultTest, AWonTrialShowsNoRewardListAndNothingToDouble) {
    Prefs::SetInt("remove_ads", 1);
    for (const bool trial : {false, true}) {
        SCOPED_TRACE(trial ? "trial" : "stage");
        StartQuietRun();
        Game().weaponTrialMode = trial;
        End(true, 3000, 5);
        WaitForText("Tap to continue");
        const PanelGameplayResult& panel = *Find<PanelGameplayResult>();
        EXPECT_EQ(panel.rewardsWell->IsActive(), !trial);
        EXPECT_EQ(panel.rewardsTitle->IsActive(), !trial);
        EXPECT_EQ(panel.doubleCoinAdsButton->IsActive(), !trial);
        EXPECT_EQ(FindAll<RewardObject>().empty(), trial);
        EXPECT_EQ(panel.stageResultWinPanel->SizeDelta().y < 500, trial);
        Tap("Continue");
        WaitFor([] { return !Scenes::IsLoaded(SceneName::gameplayResult); }, "the menu");
    }
}

TEST_F(ResultTest, LeavingForAnotherSceneThanTheMenuClosesTheRunToo) {
    StartQuietRun();
    Display().LeaveTo(SceneName::mission);
    WaitForScene(SceneName::mission);
    Play(2);
    EXPECT_FALSE(Scenes::IsLoaded(SceneName::_essential));
    EXPECT_FALSE(Scenes::IsLoaded(SceneName::gameplayOpenWorld));
}

TEST_F(ResultTest, ASecondTapOnContinueLeavesNoSecondTime) {
    StartQuietRun();
    Prefs::SetInt("remove_ads", 1);
    End(false, 10, 0);
    WaitForText("Tap to continue");
    Tap("Continue");
    Play(0.8f);
    Tap("Continue");
    WaitForScene(SceneName::_mainMenu);
    Play(5);
    EXPECT_EQ(std::ranges::count(Scenes::Loaded(), SceneName::_mainMenu), 1);
    EXPECT_EQ(std::ranges::count(Scenes::Loaded(), SceneName::_essential), 1);
    EXPECT_FALSE(Scenes::IsLoaded(SceneName::gameplayResult));
}

// The timeline goes on firing what is due while a level-up holds the run, so a win can come in under the offer.
TEST_F(ResultTest, AWinDuringALevelUpKeepsTheRunStillOnceTheOfferCloses) {
    StartRun(kOpenStage, {"01:00 win"});
    Hero().AddPlayerExp(1000);
    WaitForScene(SceneName::levelUp);
    Game().stageTime->time = 61;
    WaitForScene(SceneName::gameplayResult);
    Display().HideLevelUpPanel();
    Play(2);
    EXPECT_TRUE(Game().onPause);
}

}  // namespace

namespace {

std::vector<Ref<RewardObject>> CardsOf(RewardType type) {
    std::vector<Ref<RewardObject>> cards = FindAll<RewardObject>();
    std::erase_if(cards, [type](Ref<RewardObject> card) { return card->rewardType != type; });
    return cards;
}

// The account's experience has a picture of its own that a player cannot tell, so its card says what it is.
TEST_F(ResultTest, TheExperienceCardSaysItIsExperience) {
    Prefs::SetInt("remove_ads", 1);
    StartQuietRun();
    End(true, 3000, 5);
    WaitForText("Tap to continue");
    const std::vector<Ref<RewardObject>> cards = CardsOf(RewardType::Exp);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->amountText->text, "1.3 XP");  // stage level 1
    cards[0]->DoubleReward();
    Play(3.5f);
    EXPECT_EQ(cards[0]->amountText->text, "2.6 XP");
}

// The counts and the coin card group their digits, as every other count of the game does, doubled or not.
TEST_F(ResultTest, TheCountsGroupTheirDigits) {
    Prefs::SetInt("remove_ads", 1);
    StartQuietRun();
    Game().playerCurrency->playerCoin = 1645;
    Display().currCoin = 1645;
    End(true, 3000, 1234);
    WaitForText("Tap to continue");
    const Ref<NumberCounter> counter = Find<PanelGameplayResult>()->numberCounter;
    EXPECT_EQ(counter->coinCounterText->text, "1 645");
    EXPECT_EQ(counter->killCounterText->text, "1 234");
    const std::vector<Ref<RewardObject>> cards = CardsOf(RewardType::Coins);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->amountText->text, "1 645");
    cards[0]->DoubleReward();
    Play(3.5f);
    EXPECT_EQ(cards[0]->amountText->text, "3 290");
}

// The guided run gives the same bat three times, for the merge that follows: one card shows the three.
TEST_F(ResultTest, TheGuidedRunsThreeBatsComeOnOneCardAndAreAllGiven) {
    StartQuietRun();
    TutorialManager::Instance()->tutorialIndex = TutorialStep::kFirstRun;
    Game().weaponTrialMode = true;
    const std::size_t owned = Player().equipmentInventory.size();
    End(true, 3000, 5);
    WaitForText("Tap to continue");
    const std::vector<Ref<RewardObject>> bats = CardsOf(RewardType::Equipment);
    ASSERT_EQ(bats.size(), 1u);
    EXPECT_EQ(bats[0]->amountText->text, "3");
    EXPECT_EQ(Player().equipmentInventory.size(), owned + 3);
    EXPECT_EQ(FindAll<RewardObject>().size(), 5u);  // coins, essence, scrolls, the bats and gems
}

}  // namespace
