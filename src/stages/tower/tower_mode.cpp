/*
 * Starts a tower run from the lobby and plays its floor. TM_EnterTower gathers references into the
 * static fields of TM_GamePlayFloor, and StageOpen hands the run's settings to the managers and
 * the carrier before it changes the scene. On the floor, TM_FloorEventManager walks two timelines
 * against the stage clock, with one index for each, and turns due entries into enemies, bosses,
 * objects, checkpoints or an ending. Whatever has to wait, such as a boss's arrival, runs as a
 * routine beside the frame loop.
 */
#include "stages/tower/tower_mode.h"

#include "combat/enemies/enemies_manager.h"
#include "combat/weapons/weapon_manager.h"
#include "core/common/scene_additive.h"
#include "core/common/utility_tools.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "equipment/characters/character_info.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_status.h"
#include "run/hero/player_visual_effect_manager.h"
#include "run/pools/spawn_manager.h"
#include "run/run_prefs.h"
#include "run/stage/stage_event.h"
#include "run/stage/stage_time.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"
#include "stages/progress/world_mode_carrier.h"
#include "stages/tower/log_n_log.h"

REGISTER(TM_TowerModeData)
REGISTER(TM_EnterTower)
REGISTER(TM_FloorEventManager)
REGISTER(TM_FloorTransition)

using GlobalEnum::StageEventType;
using Wildmarch::Common::SceneAdditive;
using Wildmarch::Log::LogNLog;
using Wildmarch::TowerMode::TM_GamePlayFloor;

namespace {

constexpr int kDropsBeforeCrates = 2;  // later entries of the drop timeline enable crates
constexpr int kBossHint = 3;           // the tutorial's panel
constexpr float kBossDelay = 3;        // seconds after the warning
constexpr float kMaskTime = 0.5f, kMaskOpen = 30;

// Searches only when the reference is empty, so one found at an earlier visit is kept. The name
// serves the log line alone.
template <typename T>
bool FindMissing(Ref<T>& reference, const char* name) {
    if (!reference) reference = Find<T>();
    if (reference) return true;
    LogNLog::CL_Error(std::string("Can't find ") + name + " in TM_GamePlayFloor");
    return false;
}

}  // namespace

// ---- The lobby

void TM_EnterTower::OnCreate() { initSuccess = InitReference(); }

bool TM_EnterTower::InitReference() {
    using F = TM_GamePlayFloor;
    // The chain stops at the first object that is missing and leaves the later ones unsearched.
    // Those already found stay in the static fields, so another attempt goes on from there.
    if (!FindMissing(F::playerStatus, "PlayerStatus") || !FindMissing(F::playerInfo, "PlayerInfo") ||
        !FindMissing(F::gameManager, "GameManager") || !FindMissing(F::gameplayUIManager, "GameplayUIManager") ||
        !FindMissing(F::sceneController, "SceneController") || !FindMissing(F::worldModeCarrier, "WorldModeCarrier") ||
        !FindMissing(F::weaponManager, "WeaponManager") || !FindMissing(F::playerMovement, "PlayerMovement")) {
        return false;
    }
    // Both lists are checked because front() on an empty vector is undefined. The static field is
    // filled last, so a failed attempt leaves it empty and the next one looks again.
    if (!F::worldModeData) {
        const Ref<TM_TowerModeData> tower = Find<TM_TowerModeData>();
        if (!tower || tower->stageTheme.empty() || tower->eventFloor.empty()) {
            LogNLog::CL_Error("Can't find WorldModeData in TM_GamePlayFloor");
            return false;
        }
        // Writes the floor's events into the theme object itself, because the floor reads its
        // timeline from the mode's eventData.
        tower->stageTheme.front()->eventData = tower->eventFloor.front();
        F::worldModeData = tower->stageTheme.front();
    }
    return true;
}

// The static references are used without further checks in StageOpen, so a failed gathering has to
// stop here.
void TM_EnterTower::OpenTowerMode() {
    if (!initSuccess) return Log::Error("Something wrong with InitReference");
    TM_GamePlayFloor::StageOpen(0, 1, 1, "TOWER MODE", SceneName::towermodeLobby);
}

void TM_GamePlayFloor::StageOpen(int usedCharacter, int stageLevel, int extraMultiplier, const std::string& stageTitle,
                                 const std::string& originScene) {
    gameplayUIManager->SetStageTitle(stageTitle);
    gameplayUIManager->FirstKillAndCoinSetup();
    gameManager->onGameplay = true;
    gameManager->weaponTrialMode = true;
    gameManager->trialCode = worldModeData->trialCode;
    worldModeCarrier->worldModeDataCarrier = worldModeData;
    worldModeCarrier->stageLevel = stageLevel;
    worldModeCarrier->extraMultiplier = static_cast<float>(extraMultiplier);
    // The character is set first, because the move speed below is looked up through
    // GetPlayerCharacter. An index outside charInfos throws.
    playerInfo->SetPlayerCharacter(usedCharacter);
    playerStatus->ChangeCharacter(playerInfo->charInfos.at(usedCharacter));
    playerStatus->SetBaseStat();
    playerMovement->SetMoveSpeed(playerInfo->charInfos.at(playerInfo->GetPlayerCharacter())->characterMoveSpeed);

    // The run starts once the menu under the lobby is gone: it goes behind the same curtain as the lobby.
    const Ref<WorldModeCarrier> owner = worldModeCarrier;
    // Registered before the transition starts, so that it is in place when the old scene closes.
    // The handler removes itself under the same owner, which makes it run for this one transition
    // and not for later ones.
    sceneController->closingOldScene.Add(owner, [owner] {
        if (Scenes::IsLoaded(SceneName::_mainMenu)) Scenes::Close(SceneName::_mainMenu);
        SceneController::instance->closingOldScene.Remove(owner);
    });
    sceneController->SceneTransition(originScene, worldModeData->sceneName);
}

// ---- The floor

void TM_FloorEventManager::OnCreate() {
    stageTime = object->Get<StageTime>();
    worldManager = object->Get<WorldManager>();
    gameplayUIManager = GameManager::instance->gameplayUIManager;
    // The events start at the index that the UI manager holds, so a floor can begin partway
    // through its timeline. The drop index starts at 0.
    eventIndexer = gameplayUIManager->eventIndexTemp;
    playerVisualEffectManager = GameManager::instance->playerTransform->Get<PlayerVisualEffectManager>();
    player = FindWithTag("Player");
}

void TM_FloorEventManager::OnStart() {
    tutorialManager = TutorialManager::Instance();
    stageData = worldManager->mode->eventData;
    dropObjectData = worldManager->mode->objectData;
    if (!enemiesManager) enemiesManager = Find<EnemiesManager>();
    stageTime->SetTimer();
}

// Without data the answer is 0, which makes OnFrame return before it touches stageData.
int TM_FloorEventManager::GetMaxIndex() const {
    return stageData ? static_cast<int>(stageData->stageEvents.size()) : 0;
}

// The bounds test comes first, so an index past the end is not read. The clock must have passed
// the entry's time: an entry at 60 is not due while the clock shows exactly 60.
bool TM_FloorEventManager::IsDue(const EventData& timeline, int index) const {
    return index < std::ssize(timeline.stageEvents) && stageTime->time > timeline.stageEvents[index].Time();
}

// One entry of each timeline at most a frame; the drops end with the events.
void TM_FloorEventManager::OnFrame() {
    if (eventIndexer >= GetMaxIndex()) return;
    // The index moves on before Perform runs, so inside Perform the current entry is eventIndexer
    // - 1. While entry 4 is played, eventIndexer is already 5.
    if (IsDue(*stageData, eventIndexer)) Perform(stageData->stageEvents.at(eventIndexer++));
    if (dropObjectData && IsDue(*dropObjectData, objectIndexer)) {
        const StageEvent& drop = dropObjectData->stageEvents.at(objectIndexer);
        // SpawnObjects reads objectIndexer, so the index moves on only afterwards. Entries of
        // another type do nothing here but still count towards the crates: entries 0 and 1 can
        // drop pickups, and from entry 2 on crates come back instead.
        if (drop.eventType == StageEventType::SpawnObject) SpawnObjects(drop.count);
        ++objectIndexer;
    }
}

void TM_FloorEventManager::Perform(const StageEvent& event) {
    switch (event.eventType) {
        case StageEventType::SpawnEnemy: return SpawnEnemies(event);
        case StageEventType::SpawnEnemyBoss:
            // During the first run the hint takes the place of the boss. TutorialBossGo prepares
            // the boss later, from the entry played last, which is this one as long as no other
            // event has followed.
            if (tutorialManager->tutorialIndex == TutorialStep::kFirstRun) {
                return tutorialManager->AfterGameplayDialog(kBossHint);
            }
            return PrepareBoss(eventIndexer - 1, event.lastBoss);
        case StageEventType::SpawnObject: return SpawnObjects(event.count);
        case StageEventType::WinStage:
            // Dropped before the routine starts, so the continue is gone even while Win waits for
            // a revive to end.
            GameManager::instance->DeleteContinue();
            Start(Win());
            return;
        // Saves the index of the checkpoint entry itself, not of the one after it.
        case StageEventType::SaveCheckpoint: return GameManager::instance->SaveContinue(eventIndexer - 1);
        case StageEventType::AddEnemy:
            for (const Shared<EnemyData>& enemy : event.addOrRemoveEnemy) AddEnemy(enemy, event.spawnRate);
            return;
        case StageEventType::RemoveEnemy: return RemoveEnemy();
        case StageEventType::TowerModeShowReward: return ShowRewardBasic();
        case StageEventType::TowerModeNextFloor: return;
    }
}

// A lone enemy comes twice while doubleElite is set: a count of 1 gives two enemies, a count of 3
// still gives three.
void TM_FloorEventManager::SpawnEnemies(const StageEvent& event) {
    if (event.showWarning) showWarning(false);
    for (int i = 0; i < event.count; ++i) {
        if (event.count == 1 && enemiesManager->doubleElite) {
            enemiesManager->SpawnEnemy(event.enemyToSpawn, enemiesManager->determinedPosition, false, false);
        }
        enemiesManager->SpawnEnemy(event.enemyToSpawn, enemiesManager->determinedPosition, false, false);
    }
}

void TM_FloorEventManager::showWarning(bool isBoss) { gameplayUIManager->PrepareForBossOrWaveBattle(isBoss); }

void TM_FloorEventManager::AddEnemy(Shared<EnemyData> enemy, int spawnRate) {
    enemiesManager->AddCommonEnemy(std::move(enemy), spawnRate);
}

void TM_FloorEventManager::RemoveEnemy() { enemiesManager->RemoveCommonEnemy(); }

void TM_FloorEventManager::TutorialBossGo() {
    // Before the first event there is no entry to look back at, and at() would throw.
    if (eventIndexer < 1) return;
    PrepareBoss(eventIndexer - 1, stageData->stageEvents.at(eventIndexer - 1).lastBoss);
}

// The warning, the clock's flag and the camera change at once; the boss itself follows after
// kBossDelay.
void TM_FloorEventManager::PrepareBoss(int entry, bool lastBoss) {
    showWarning(true);
    stageTime->isEventTime = true;
    playerVisualEffectManager->CameraZoomOut();
    gameplayUIManager->CheckingBossIcon(lastBoss);
    Start(SendBoss(stageData->stageEvents.at(entry).enemyToSpawn, lastBoss));
}

// The boss is taken by value because the routine outlives its caller, and a reference could dangle
// across the wait. The position is read after the wait, so it is the one that holds when the boss
// appears.
Routine TM_FloorEventManager::SendBoss(Shared<EnemyData> boss, bool lastBoss) {
    co_await Seconds(kBossDelay);
    enemiesManager->SpawnEnemy(boss, enemiesManager->determinedPosition, true, lastBoss);
}

// The objects come from the drop timeline's current entry, whichever timeline asks for them.
void TM_FloorEventManager::SpawnObjects(int count) {
    // The count comes from the caller but the object from the drop timeline: an event asking for 3
    // while objectIndexer is 1 gets three of drop entry 1's object. Once crates take over, the
    // count is ignored.
    if (objectIndexer >= kDropsBeforeCrates) return EnableCrates();
    if (!dropObjectData || objectIndexer >= std::ssize(dropObjectData->stageEvents)) return;
    const Ref<Object> pickup = dropObjectData->stageEvents.at(objectIndexer).objectToSpawn;
    for (int i = 0; i < count; ++i) {
        SpawnManager::instance->SpawnObject(UtilityTools::GenerateRandomPositionSquarePattern({3, 3}), pickup);
    }
}

// Half of the crates come back, in a random choice; a lone crate never does.
void TM_FloorEventManager::EnableCrates() {
    // The tagged objects are groups, and the crates are their children. The list is a member, so
    // it is emptied before it is filled again.
    crates.clear();
    cratesTemp = FindAllWithTag("Crates");
    for (const Ref<Object>& group : cratesTemp) std::ranges::copy(group->Children(), std::back_inserter(crates));
    const int count = static_cast<int>(crates.size());
    // A shuffle in which each place swaps with itself or a later one, so the first half of the
    // list is a random choice without repeats.
    for (int i = 0; i < count; ++i) std::swap(crates[i], crates[Random::Int(i, count)]);
    if (count < 2) return;
    // The division rounds down, so 5 crates give 2. A chosen crate may still be active, in which
    // case nothing changes for it.
    for (int i = 0; i < count / 2; ++i) crates[i]->SetActive(true);
}

Routine TM_FloorEventManager::Win() {
    while (gameplayUIManager->onRevive) co_await NextFrame();
    // The dialog replaces the winning screen only if the tutorial stands at the first stage and
    // the dialog is not yet marked as seen.
    if (tutorialManager->tutorialIndex != TutorialStep::kFirstStage ||
        Prefs::GetInt(RunPrefs::kVorganDialogSeen) != 0) {
        Find<GameplayUIManager>()->OpenGameOver(true);
    } else {
        tutorialManager->VorganDialog1();
    }
}

void TM_FloorEventManager::ShowRewardBasic() {
    LogNLog::CL_Warning("IN IN IN IN");
    GameManager::instance->DeleteContinue();
    // The floor stays loaded under the reward scene, so the game is paused before that scene
    // opens.
    GameManager::instance->onPause = true;
    Start(SceneAdditive::OpenSceneAdditiveWithDelay(SceneName::towermodeRewardBasic, 0));
}

// ---- The transition mask

void TM_FloorTransition::OnFrame() {
    // The flag keeps a second animation from starting over a running one. Animate switches the
    // object off at its end and OnEnable clears the flag, so enabling the object again plays the
    // mask once more.
    if (!isAnimating) Start(Animate());
}

// The waits start together with the tweens and include them: with timerDecreasing at 2, the mask
// closes for half a second and stays closed for one and a half. A value below kMaskTime would
// start the opening before the closing has ended.
Routine TM_FloorTransition::Animate() {
    isAnimating = true;
    Tween::Scale(iconMask, 0, kMaskTime).SetEase(Ease::OutFlash);
    co_await Seconds(timerDecreasing);
    Tween::Scale(iconMask, kMaskOpen, kMaskTime).SetEase(Ease::OutFlash);
    co_await Seconds(timerIncreasing);
    object->SetActive(false);
    isAnimating = false;
}
