// The menu's start-up, counters and badges.
#include "menu/hub/main_menu_manager.h"

#include <fmt/core.h>

#include "core/actions.h"
#include "core/debug_logger.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_box.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/platform/ads.h"
#include "engine/platform/application.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "equipment/characters/character_info.h"
#include "menu/hub/network_button_checker.h"
#include "menu/news/announcement_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "missions/board/mission_manager.h"
#include "run/display/decreasing_animation.h"
#include "run/resume/panel_resume_gameplay.h"
#include "run/run_prefs.h"
#include "shop/bundles/main_menu_event_banner_manager.h"
#include "shop/growth_fund/growth_fund_manager.h"
#include "shop/piggy_bank/piggy_bank_manager.h"
#include "shop/subscription/monthly_sub_manager.h"
#include "stages/challenge/challenge_mode_manager.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/progress/world_mode_carrier.h"
#include "stages/selection/preview_unlock_stages.h"

REGISTER(MainMenuManager)

namespace {

constexpr float kSettleTime = 1;  // seconds before the play button works

}  // namespace

// Runs once the menu's scene is up. The order matters in places: the managers are looked up before
// anything uses them, and the play button stays disabled until the settle time at the end has
// passed.
void MainMenuManager::OnStart() {
    Ads::Initialize();
    if (!Scenes::IsLoaded(SceneName::currencyAnimator)) Scenes::Load(SceneName::currencyAnimator);
    // The mailbox and news buttons start out marked as offline, before CheckOnlineStatus is called
    // further down.
    for (const Ref<ButtonChecking>& button : buttonAPI) button->onOffline = true;

    // Must come before the lines below, since mapModeManager is dereferenced by the very next one
    // and by most of the mode and launch code.
    FindServices();
    mapModeManager->ResetStageMode();
    Actions::SetupStageViewOnMainMenu();
    // hasSettled is still false at this point, so this call disables the play button whatever the
    // mode.
    CheckPlayButtonFromSwitchingMode();
    SceneController::instance->EarlySceneSetup();
    LogProgress();

    UpdateInventoryBar();
    CheckEnergy();
    AnnouncementManager::Instance()->LoadNewsAPI(this);
    ShowNewStagePreview();
    ReportToMissions();
    MonthlySubManager::instance->LoadSubData();
    UpdateMainMenuNotif();
    UpdateCharacterHeadIcon();
    PlayerInfo::instance->GetTrialStatus();
    PlayerInfo::instance->CheckDay();
    // If the gate stage is cleared, this shows the mode switch and leaves the menu in normal mode,
    // not in extreme.
    UnlockExtremeMode();
    // Called again from RefreshBadges, which waits for the essential scene; this first pass does
    // not wait.
    TutorialCheck();

    // The flag alone changes nothing on screen, so the button's state has to be worked out again
    // right after setting it.
    After(kSettleTime, [this] {
        hasSettled = true;
        CheckPlayButtonFromSwitchingMode();
    });
    CheckOnlineStatus();
    Start(CheckDailyReward());
    btnLeaderboardCompetition->clicked.Add(this, &MainMenuManager::OpenCompetitionLeaderboard);
    PlayerInfo::instance->OnLanguageSettingChanged.Add(this, &MainMenuManager::ShowExtremeHint);
    DebugLogger::Log("FROM MAIN MENU START");
}

void MainMenuManager::OnFrame() {
    // Worked out anew each frame, so the panel follows the banner data without being told: it
    // needs both an end time above 0 and at least one active banner.
    panelPromoBundle->SetActive(mebm->endTime > 0 && !mebm->activeBannerDatas.empty());
    // H repeats the unlocking and tutorial checks without reloading the menu. If extreme mode is
    // unlocked, it also puts the menu back in normal mode.
    if (Input::KeyPressed(KeyOf('H'))) {
        UnlockExtremeMode();
        TutorialManager::Instance()->CheckTutorialProgress();
        TutorialCheck();
    }
    if (isCountingEnergy) CountEnergy();
}

// Fills the references that the launch and mode code use without testing them, so it has to run
// before any of their methods.
void MainMenuManager::FindServices() {
    challengeModeManager = Find<ChallengeModeManager>();
    worldModeCarrier = Find<WorldModeCarrier>();
    mapModeManager = MapModeManager::instance;
}

void MainMenuManager::LogProgress() const {
    // The value is only viewed and is formatted before the call returns, so a temporary string may
    // be passed.
    const auto log = [](std::string_view label, std::string_view value) {
        DebugLogger::Log(fmt::format("On Main Menu {} : {}", label, value));
    };
    log("killDataString", mapModeManager->killDataString);
    log("stageRewardString", mapModeManager->stageRewardString);
    log("threshold", mapModeManager->thresholdRewardLocal);
    log("ex_killDataString", mapModeManager->ex_killDataString);
    log("ex_stageRewardString", mapModeManager->ex_stageRewardString);
    log("ex_threshold", mapModeManager->ex_thresholdRewardLocal);
    log("Player Character List", PlayerInfo::instance->GetPlayerCharacterList());
    log("Player Costumes", PlayerInfo::instance->Costumes());
    log("Player Player Level", PlayerInfo::instance->GetPlayerLevels());
}

// Shows the newly unlocked stage once. While the tutorial is at or before kChallenge it returns
// without clearing the mark, so the preview stays due for a later visit to the menu.
void MainMenuManager::ShowNewStagePreview() {
    if (Prefs::GetInt(RunPrefs::kNewStageUnlocked) != 1) return;
    if (TutorialManager::Instance()->tutorialIndex <= TutorialStep::kChallenge) return;
    Prefs::SetInt(RunPrefs::kNewStageUnlocked, 0);

    // The stored index counts from 0, while SetupStagePreview takes a number from 1: index 4 is
    // shown as stage 5.
    const int index = Prefs::GetInt(RunPrefs::kStageIndex);
    Tween::Scale(previewUnlockStage->object->Child(0), 1, 0.5f).From(0.0f).SetEase(Ease::OutBack);
    previewUnlockStage->object->SetActive(true);
    // Despite its name, this field receives the stage's world data, the same kind of entry that
    // CarryStage puts in the carrier, and not a StageMode value.
    previewUnlockStage->stageMode = mapModeManager->listOfScene.at(index);
    previewUnlockStage->stageStatus = mapModeManager->stageStatus.at(index);
    DebugLogger::Log(fmt::format("Mode Index :{}", mapModeManager->modeIndex));
    previewUnlockStage->SetupStagePreview(index + 1);
}

void MainMenuManager::ReportToMissions() {
    Actions::SetupMission();
    MissionManager::instance->CheckMissionComplete();
    MissionManager::instance->SaveKillDataAPI();
}

void MainMenuManager::OpenCompetitionLeaderboard() {
    OpenUrl(Config::WWW_URL() + "/leaderboard/competition/?pid=" + PlayerInfo::instance->GetPlayerID());
}

// The record is the source of all three counters, so callers change PlayerInfo first and then call
// this. Energy is stored with the number just read, which leaves its amount unchanged.
void MainMenuManager::UpdateInventoryBar() {
    const Ref<PlayerInfo> player = PlayerInfo::instance;
    coinsText->SetText(SetNumber(player->playerCoins));
    gemsText->SetText(SetNumber(player->playerGems));
    // Other screens rely on this to save what they wrote into the record.
    StoreEnergy(player->GetEnergy());
}

// Uses the same formatting as reward amounts, so the counters and the rewards read alike.
std::string MainMenuManager::SetNumber(int number) { return RewardAmountText(number); }

void MainMenuManager::UpdateCharacterHeadIcon() {
    // The cast turns a negative number into a huge one, so the single comparison below rejects
    // both ends. With 5 sprites, 4 is accepted, while 5 and -1 keep the icon that is already
    // shown.
    const auto character = static_cast<std::size_t>(PlayerInfo::instance->GetPlayerCharacter());
    if (character < characterHeadSprites.size()) characterHeadIcon->sprite = characterHeadSprites[character];
}

// Returns without waiting for the badges. They change only once the routine's conditions hold, so
// a caller must not expect them to be up to date straight away.
void MainMenuManager::UpdateMainMenuNotif() { Start(RefreshBadges()); }

Routine MainMenuManager::RefreshBadges() {
    // The tutorial may start a run or touch its display, both of which live in "_Essential".
    co_await Until([] { return GrowthFundManager::instance->onLoaded && Scenes::IsLoaded(SceneName::_essential); });
    iconAlert.at(0)->SetActive(GrowthFundManager::instance->GetNotification());
    iconAlert.at(1)->SetActive(PiggyBankManager::Instance()->GetNotification());
    // Started as a routine of its own and not awaited, so a slow mailbox does not hold up the
    // tutorial below.
    Start(CheckMailbox());
    TutorialCheck();
    TutorialManager::Instance()->CheckTutorialProgress();
}

void MainMenuManager::DummyaddExp() { PlayerInfo::instance->AddExp(1500); }

void MainMenuManager::ResetData() { PlayerInfo::instance->ResetPlayer(); }

// Only shows the pop-up, with the current account level and the chosen character's name; it raises
// no level itself.
void MainMenuManager::LevelUpTest() {
    const Ref<PlayerInfo> player = PlayerInfo::instance;
    const Shared<CharacterInfo> hero = player->charInfos.at(player->GetPlayerCharacter());
    PopUpController::Instance()->ShowLevelUp(player->GetAccountLevel(), hero->characterName);
}
