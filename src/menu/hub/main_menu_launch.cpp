/*
 * Takes the player from the menu into a run. The entry points claim the launch through
 * BeginLaunch, which refuses a second request while isLaunching is set, then fill worldModeCarrier
 * and the flags on GameManager. All of them end in GoToCarriedStage, which asks for the move to
 * the scene named by the carrier's world, so the carrier must be filled before it. Normal, resumed
 * and cheat runs do this in a routine that first waits kLaunchDelay; trial, challenge, courage and
 * dev runs go at once.
 */
#include <algorithm>
// Every way of starting a run from the menu.
#include "core/analytics_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "engine/ui/input_field.h"
#include "menu/debug/debug_skill.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "missions/board/mission_manager.h"
#include "missions/launch/launch_mission_manager.h"
#include "run/display/decreasing_animation.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "run/run_prefs.h"
#include "run/stage/world_mode_data.h"
#include "stages/challenge/challenge_mode_manager.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/progress/world_mode_carrier.h"

using GlobalEnum::MissionTaskTypes;
using GlobalEnum::StageMode;

namespace {

constexpr float kLaunchDelay = 1;  // seconds, in which the cost is shown
constexpr float kExtremeMultiplier = 2.5f;

void SetStageTitle(const std::string& title) { GameManager::instance->gameplayUIManager->SetStageTitle(title); }

// Only two tutorial steps end with a press of the play button; during any other step, or outside
// the tutorial, this does nothing.
void EndTutorialStepOfPlayButton() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial->onTutorial) return;
    if (tutorial->tutorialIndex == TutorialStep::kExtreme) return tutorial->CloseExtremeTutorial();
    if (tutorial->tutorialIndex == TutorialStep::kStageSelection) tutorial->GoToPlayStage();
}

}  // namespace

void MainMenuManager::StartGame() {
    // Tested here without claiming the launch, because the energy check below may still turn the
    // player away. Had BeginLaunch run first, isLaunching would stay set behind the low-energy
    // panel and the next press would be ignored.
    if (isLaunching) return;
    EndTutorialStepOfPlayButton();
    if (!byPass) {
        if (PlayerInfo::instance->GetEnergy() < kRunCost) return panelLowEnergy->SetActive(true);
        // Only reports the spending to the missions; the energy itself is taken in StartGameplay.
        MissionManager::instance->CheckMissionProgress(MissionTaskTypes::Energy, kRunCost);
    }
    BeginLaunch();
    Start(StartGameplay(!byPass));
}

void MainMenuManager::ResumeGame() {
    if (!BeginLaunch()) return;
    // Written after BeginLaunch has agreed, so a refused press leaves no resume mark behind for
    // another run.
    Prefs::SetInt(RunPrefs::kFromResume, 1);
    Start(StartGameplay(false));
}

bool MainMenuManager::BeginLaunch() {
    // exchange sets the flag and hands back its old value, so the first caller gets false and goes
    // on, and a second one gets true and is refused. The flag has to be set before the next call,
    // which reads it to disable the play button.
    if (std::exchange(isLaunching, true)) return false;
    CheckPlayButtonFromSwitchingMode();
    blocker->SetActive(true);
    return true;
}

// The argument says whether the run is paid for: StartGame passes !byPass, ResumeGame passes
// false.
Routine MainMenuManager::StartGameplay(bool value) {
    if (value) {
        // StartGame has already refused anything below kRunCost, so the result does not go
        // negative: 40 becomes 25, and 15 becomes 0.
        StoreEnergy(PlayerInfo::instance->GetEnergy() - kRunCost);
        StartCounting();
    }
    AnalyticsManager::Instance()->EventLevelStart();
    UpdateInventoryBar();
    SpawnDecreasingText();
    co_await Seconds(kLaunchDelay);

    // Every mode other than NormalMode counts as extreme here, and is read after the wait, not
    // when the button was pressed.
    const bool extreme = mapModeManager->stageMode != StageMode::NormalMode;
    CarryStage(mapModeManager->modeIndex);
    // Set after CarryStage, which leaves this field alone. A normal stage writes 0 so that a
    // multiplier from an earlier run is not carried over.
    worldModeCarrier->extraMultiplier = extreme ? kExtremeMultiplier : 0;
    AnalyticsManager::Instance()->CustomLog(extreme ? "Extreme_Stage" : "Normal_Stage", "Start_Stage",
                                            ToText(worldModeCarrier->stageLevel));
    GameManager::instance->gameplayUIManager->FirstKillAndCoinSetup();
    // The cheat and dev launches turn this on in the shared instance, so an ordinary run has to
    // turn it off again.
    DebugSkill::instance->debug = false;
    GoToCarriedStage();
}

void MainMenuManager::SpawnDecreasingText() { Instantiate(decreasingText, energyBar)->value = kRunCost; }

// trialWorld is dereferenced for its code and equipment, so it must not be null. The trial flags
// are set before the transition is requested.
void MainMenuManager::StartGameplayTrialMode(Shared<WorldModeData> trialWorld) {
    if (!BeginLaunch()) return;
    CarrySpecialStage(trialWorld, 0);
    GameManager::instance->weaponTrialMode = true;
    GameManager::instance->trialCode = trialWorld->trialCode;
    SetupCharacterAndWeaponTrial(*trialWorld);
    SetStageTitle("Trial Stage");
    DebugLogger::Log("Hide Banner Ads Start Trial Mode");
    GoToCarriedStage();
    DebugLogger::Log("STarting Up GAmeplay Trial");

    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial->onTutorial && tutorial->tutorialIndex == TutorialStep::kFirstRun) {
        GameManager::instance->tutorChar->SetActive(true);
    }
}

// Puts both the record and the hero on character 0, whichever one the player had chosen. The
// weapon change is a routine, so this method may return before it has finished.
void MainMenuManager::SetupCharacterAndWeaponTrial(const WorldModeData& trialWorld) {
    const Ref<PlayerStatus> hero = GameManager::instance->GetPlayerStatus();
    PlayerInfo::instance->SetPlayerCharacter(0);
    hero->ChangeCharacter(hero->GetAllCharInfo().at(0));
    hero->SetBaseStat();
    Start(hero->UpdateWeaponTrial(trialWorld.equipmentInfo));
}

void MainMenuManager::StartGameplayChallengeMode() {
    if (!BeginLaunch()) return;
    CarrySpecialStage(challengeModeManager->challengeWorldData, 0);
    mapModeManager->stageMode = StageMode::ChallengeMode;
    GameManager::instance->isChallengeMode = true;
    SetStageTitle("Challenge");
    // Both mission systems count the challenge when it is launched, not when it is finished or
    // won.
    LaunchMissionManager::instance->LaunchMissionCheck(MissionTaskTypes::Challenge, 1);
    MissionManager::instance->CheckMissionProgress(MissionTaskTypes::Challenge, 1);
    GoToCarriedStage();
}

void MainMenuManager::StartGameplayCourageTest(Shared<WorldModeData> courageTest, float extraMultiplier) {
    if (!BeginLaunch()) return;
    CarrySpecialStage(courageTest, extraMultiplier);
    mapModeManager->stageMode = StageMode::CourageMode;
    // Courage runs share this flag with challenge runs; stageMode is what tells the two apart.
    GameManager::instance->isChallengeMode = true;
    SetStageTitle("Courage");
    GoToCarriedStage();
}

// Fills in only the world and leaves the carrier's level, status and multiplier as they were.
// devWorld must not be null, since its scene name is read at the end.
void MainMenuManager::StartGameplayDevMode(Shared<WorldModeData> devWorld) {
    if (!BeginLaunch()) return;
    GameManager::instance->onGameplay = true;
    worldModeCarrier->worldModeDataCarrier = devWorld;
    DebugSkill::instance->debug = true;
    SetStageTitle("Dev Mode");
    GoToCarriedStage();
}

void MainMenuManager::StartGameCheat() {
    // The field takes stage numbers counted from 1. Text that is not a number becomes 0 and is
    // refused by the range check below.
    const int stage = TryParseInt(cheatField->text).value_or(0);
    // BeginLaunch stands last so that a number out of range is refused without claiming the
    // launch. With 30 stages, 30 passes and becomes index 29, while 31 and 0 do nothing.
    if (stage < 1 || stage > mapModeManager->StageCount() || !BeginLaunch()) return;
    Start(StartCheatStage(stage - 1));
}

Routine MainMenuManager::StartCheatStage(int stageIndex) {
    co_await Seconds(kLaunchDelay);
    CarryStage(stageIndex);
    DebugSkill::instance->debug = true;
    GoToCarriedStage();
}

// Takes an index counted from 0, while stageLevel counts from 1: index 4 is carried as level 5.
// The same index must be valid in both lists.
void MainMenuManager::CarryStage(int stageIndex) {
    GameManager::instance->onGameplay = true;
    worldModeCarrier->worldModeDataCarrier = mapModeManager->listOfScene.at(stageIndex);
    worldModeCarrier->stageStatus = mapModeManager->stageStatus.at(stageIndex);
    worldModeCarrier->stageLevel = stageIndex + 1;
}

// For worlds outside the stage list: they have no index, so the level is fixed at 1 and
// stageStatus is left untouched.
void MainMenuManager::CarrySpecialStage(Shared<WorldModeData> world, float extraMultiplier) {
    GameManager::instance->onGameplay = true;
    worldModeCarrier->worldModeDataCarrier = world;
    worldModeCarrier->stageLevel = 1;
    worldModeCarrier->extraMultiplier = extraMultiplier;
}

void MainMenuManager::GoToCarriedStage() {
    // The screen that the run was launched from, and any other over the menu, goes with it behind the mask.
    SceneController::instance->closingOldScene.Add(this, [] {
        // These scenes stay loaded through the change. The main menu is not among them, so it is
        // closed along with the other screens; a new scene that must survive a launch has to be
        // added here.
        static constexpr std::string_view kStaying[] = {SceneName::tutorialUI,      SceneName::currencyAnimator,
                                                        SceneName::rewardPopUp,     SceneName::_essential,
                                                        SceneName::sceneTransition, SceneName::dialog};
        for (const std::string& scene : Scenes::Loaded()) {
            if (std::ranges::find(kStaying, scene) == std::end(kStaying)) Scenes::Close(scene);
        }
    });
    SceneController::instance->SceneTransition(SceneName::_mainMenu, worldModeCarrier->worldModeDataCarrier->sceneName);
}
