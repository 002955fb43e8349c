/*
 * Runs the result screen from the end of a run to the way out. OnStart picks the outcome, and
 * ShowOutcome starts a routine that shows the hero's pose first, then either the rewards or the
 * defeat figures, and finally the continue button. That button leads on to the tutorial's dialog
 * or to the menu, by way of a comic if the stage unlocks one. Trial mode and the guided first run
 * decide what is recorded and which rewards appear.
 */
#include "run/panels/panel_gameplay_result.h"

#include "core/analytics_manager.h"
#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "engine/motion/animation.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/debug/debug_skill.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_currency.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_status.h"
#include "run/panels/number_counter.h"
#include "run/run_ads.h"
#include "run/run_prefs.h"
#include "run/stage/stage_outcome.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/progress/world_mode_carrier.h"

REGISTER(PanelGameplayResult)

namespace {

constexpr int kResultReveal = 4;  // the tutorial's panel
constexpr float kTotalsOnlyHeight = 420;

GameplayUIManager& Display() { return *GameManager::instance->gameplayUIManager; }

bool IsGuidedRun() { return TutorialManager::Instance()->tutorialIndex == TutorialStep::kFirstRun; }

// The scale starts from zero whatever it was before, and OutBack overshoots a little before it
// settles at 1.
void PopIn(Ref<Object> panel) {
    panel->SetActive(true);
    Tween::Scale(panel, 1, 0.5f).From(Vec3{}).SetEase(Ease::OutBack);
}

// An empty name means that there is no comic to show, and ToMainMenu then goes straight to the
// menu.
std::string GetNewUnlockedSceneComicName() {
    const Shared<StageStatus> played = Find<WorldModeCarrier>()->stageStatus;
    return played ? StageOutcome::UnlockComic(played->stageNumber) : "";
}

}  // namespace

void PanelGameplayResult::OnStart() {
    GameManager::instance->DeleteContinue();
    Prefs::SetInt(RunPrefs::kFromResume, 0);
    // Both buttons stay hidden until their moment: the offer to double until ShowRewards brings
    // it, the way on until AnimateResultPanel is done.
    doubleCoinAdsButton->SetActive(false);
    buttonTapToContinue->SetActive(false);
    DressHero();
    // Debug mode plays the screen in its defeat form and skips GetAllData, so neither a win nor a
    // loss is recorded there.
    if (DebugSkill::instance && DebugSkill::instance->debug) {
        ShowOutcome("CONGRATS", false);
    } else {
        GetAllData();
    }
    if (!GameManager::instance->weaponTrialMode) StageOutcome::CountForPiggyBank();
}

// Borrows the animations of the hero's sprite, so that "Win" and "Lose" play in the look worn
// during the run.
void PanelGameplayResult::DressHero() {
    const Ref<Object> hero = GameManager::instance->playerStatus->playerMovement->playerSprite;
    spriteRendererAnimator->animations = hero->Get<Animator>()->animations;
}

// The screen is under way before anything is recorded, so that a failure there cannot strand the player.
void PanelGameplayResult::GetAllData() {
    const GameManager& game = *GameManager::instance;
    // An unfinished run is a loss in any mode, but it is recorded only outside trial mode. The
    // guided run is asked about only among finished trials; its rewards come later, in
    // ShowRewards.
    if (!Display().gameFinish) {
        ShowOutcome("STAGE FAILED", false);
        PlayEffect("SFXLose");
        if (!game.weaponTrialMode) StageOutcome::RecordLoss();
    } else if (!game.weaponTrialMode) {
        ShowOutcome("STAGE CLEAR", true);
        StageOutcome::RecordWin();
        game.playerCurrency->CreditReward();
    } else if (IsGuidedRun()) {
        ShowOutcome("TUTORIAL CLEAR", true);
    } else {
        ShowOutcome("STAGE CLEAR", true);
        PlayerInfo::instance->UpdatingTrialData(game.trialCode, "1");
    }
}

void PanelGameplayResult::ShowOutcome(const std::string& title, bool won) {
    titleText->SetText(title);
    winDressing->SetActive(won);
    loseDressing->SetActive(!won);
    Start(AnimateResultPanel(won));
}

// The next panel comes 3.2 s after the start: 0.5 for the fade, 2 for the pose and 0.7 for the way
// out.
Routine PanelGameplayResult::AnimateResultPanel(bool winCondition) {
    Tween::Fade(bgPanel, 0.5f, 0.5f);
    co_await Seconds(0.5f);
    PopIn(stageResultPanel);
    spriteRendererAnimator->Play(winCondition ? "Win" : "Lose");
    co_await Seconds(2);
    Tween::Scale(stageResultPanel, 0, 0.3f).SetEase(Ease::Linear);
    // Outlasts the 0.3 s of shrinking, so the panel is gone from sight before it is deactivated.
    co_await Seconds(0.7f);
    stageResultPanel->SetActive(false);
    if (winCondition) {
        // Awaited rather than started, so the continue button comes only after the rewards are
        // out.
        co_await ShowRewards();
    } else {
        defeatTimeText->SetText(GameplayUIManager::ClockText(Display().timeTemp));
        defeatKillText->SetText(static_cast<int>(Display().currKill));
        PopIn(stageResultDefeatPanel);
    }
    buttonTapToContinue->SetActive(true);
}

Routine PanelGameplayResult::ShowRewards() {
    const bool trial = GameManager::instance->weaponTrialMode;
    // A trial or a tower run gives no cards here, so there is neither a list to show nor anything to double.
    const bool cards = !trial || IsGuidedRun();
    // Folded before the panel pops in, so it opens at its final height.
    if (!cards) FoldRewards();
    PopIn(stageResultWinPanel);
    numberCounter->StartToCount(NumberCounter::kKills, 0, Display().currKill, 1);
    numberCounter->StartToCount(NumberCounter::kCoins, 0, Display().currCoin, 2);
    // Kills count for 1 s and coins for 2, so the rewards appear when the kills stand still and
    // the coins are halfway.
    co_await Seconds(1);
    if (!trial) Display().SpawnFromPlayerCurrency();
    if (IsGuidedRun()) {
        Display().SpawnTutorialReward();
        // The step's rewards are the player's from here: a game closed before the reveal goes on from the next step,
        // rather than play the guided run again and pay them twice.
        PlayerInfo::instance->SaveTutorial(TutorialStep::kEquipment);
        PlayerInfo::instance->WriteAtFrameEnd();
    } else if (cards) {
        co_await Seconds(1);
        // Reached 2 s after the counting began, about when the coins come to rest. Neither a trial
        // nor the guided run gets here.
        doubleCoinAdsButton->SetActive(true);
    }
    co_await Seconds(2);
}

void PanelGameplayResult::FoldRewards() {
    // The coins picked up are counted all the same, so the total must not read as a payout.
    coinsCaption->SetText(coinsNotKeptText);
    rewardsTitle->SetActive(false);
    rewardsWell->SetActive(false);
    // Down to the two totals, which hang from the panel's top.
    stageResultWinPanel->SetSizeDelta({stageResultWinPanel->SizeDelta().x, kTotalsOnlyHeight});
}

void PanelGameplayResult::GetDoubleCoin() {
    if (leaving) return;
    if (!RunAds::CanShowVideo()) {
        DebugLogger::Log("Ads is not ready");
        return;
    }
    RunAds::ShowVideo(this, "Show Rewarded ads to get double coin result",
                      [this](bool watched) { DoubleCoinAds(watched); });
}

void PanelGameplayResult::DoubleCoinAds(bool completed) {
    if (!completed) {
        DebugLogger::Log("Rewarded ads is not complete");
        return;
    }
    DebugLogger::Log("Rewarded ads finish, give reward double coin");
    // After a finished video the offer disappears; one that was broken off leaves the button there
    // for another try.
    doubleCoinAdsButton->SetActive(false);
    Display().DoubleReward();
}

void PanelGameplayResult::BacktoMainMenu() {
    // exchange returns the old value, so the first tap passes and later ones stop here. The same
    // flag keeps GetDoubleCoin from opening a video once the player is on the way out.
    if (std::exchange(leaving, true)) return;
    // Asked afresh, so tutorialIndex must still stand at the first run for the tutorial's dialog
    // to follow.
    if (IsGuidedRun()) {
        TutorialManager::Instance()->AfterGameplayDialog(kResultReveal);
    } else {
        Start(ToMainMenu());
    }
}

Routine PanelGameplayResult::ToMainMenu() {
    GameManager::instance->onGameplay = false;
    // Players who have not yet reached the tutorial's first stage step get no interstitial.
    if (TutorialManager::Instance()->tutorialIndex >= TutorialStep::kFirstStage) RunAds::ShowInterstitial();
    if (MapModeManager::instance->stageMode == GlobalEnum::StageMode::NormalMode) {
        AnalyticsManager::Instance()->EventLevelEnd();
    }
    const std::string comic = GetNewUnlockedSceneComicName();
    co_await Seconds(1);
    if (comic.empty()) {
        Display().ReturnToMainMenu();
    } else {
        Display().LeaveTo(comic);
    }
    co_await Seconds(1);
    // Comes last because the routine belongs to the screen it closes; the second before it gives
    // the change of scene time to get under way.
    Scenes::Close(SceneName::gameplayResult);
}
