/*
 * Plays a stage's two timelines against its clock. Each frame looks at the next entry of the main
 * timeline and of the drop timeline, and performs it once its time has passed. Each timeline has
 * its own index, which only moves forward. Bosses and the win continue in routines, because they
 * wait before they finish. The create step must find the display ready, and the start step the
 * stage's mode.
 */
#include "run/stage/stage_event_manager.h"

#include "combat/enemies/enemies_manager.h"
#include "core/common/utility_tools.h"
#include "core/scene_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_visual_effect_manager.h"
#include "run/pools/spawn_manager.h"
#include "run/run_prefs.h"
#include "run/stage/stage_time.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

using GlobalEnum::StageEventType;

REGISTER(StageEventManager)

namespace {

constexpr int kDropsBeforeCrates = 2;  // later entries of the drop timeline bring pots back instead
constexpr int kBossHint = 3;           // the tutorial's panel

GameplayUIManager& Display() { return *GameManager::instance->gameplayUIManager; }

}  // namespace

void StageEventManager::OnCreate() {
    stageTime = object->Get<StageTime>();
    // Begins at the index that the display holds, not at zero, so the entries before it are not
    // performed.
    eventIndexer = Display().eventIndexTemp;
}

void StageEventManager::OnStart() {
    const Shared<WorldModeData> stage = object->Get<WorldManager>()->mode;
    stageData = stage->eventData;
    dropObjectData = stage->objectData;
    enemiesManager = Find<EnemiesManager>();
    stageTime->SetTimer();
}

int StageEventManager::GetMaxIndex() const { return static_cast<int>(stageData->stageEvents.size()); }

void StageEventManager::OnFrame() {
    // The end of the main timeline stops the drops too, even if some are left.
    if (eventIndexer >= GetMaxIndex()) return;
    // Each index moves on first, so that an entry that throws is not tried again on every frame.
    if (const StageEvent* event = Due(*stageData, eventIndexer)) Perform(*event, eventIndexer++);
    if (const StageEvent* drop = Due(*dropObjectData, objectIndexer)) {
        const int index = objectIndexer++;
        // An entry of another type does nothing here, but still uses up its index.
        if (drop->eventType == StageEventType::SpawnObject) DropObjects(index, drop->count);
    }
}

const StageEvent* StageEventManager::Due(const EventData& timeline, int index) const {
    if (index >= std::ssize(timeline.stageEvents)) return nullptr;
    const StageEvent& event = timeline.stageEvents.at(index);
    // The comparison is strict: an entry at 01:30 waits for a clock above 90 seconds. As one entry
    // is taken per frame, two with the same time fire on successive frames.
    return stageTime->time > event.Time() ? &event : nullptr;
}

// `index` is the entry's own place; eventIndexer already points to the one after it.
void StageEventManager::Perform(const StageEvent& event, int index) {
    switch (event.eventType) {
        case StageEventType::SpawnEnemy: return SpawnEnemies(event);
        case StageEventType::SpawnEnemyBoss:
            // During the tutorial's first run a dialog comes first, and the boss is sent later by
            // TutorialBossGo.
            if (TutorialManager::Instance()->tutorialIndex != TutorialStep::kFirstRun) return PrepareBoss(event);
            return TutorialManager::Instance()->AfterGameplayDialog(kBossHint);
        case StageEventType::SpawnObject: return DropObjects(objectIndexer, event.count);
        case StageEventType::WinStage:
            // Deleted at once, before Win waits, so that a run already won is not offered for
            // resuming.
            GameManager::instance->DeleteContinue();
            Start(Win());
            return;
        case StageEventType::SaveCheckpoint: return GameManager::instance->SaveContinue(index);
        case StageEventType::AddEnemy:
            for (const Shared<EnemyData>& kind : event.addOrRemoveEnemy) AddEnemy(kind, event.spawnRate);
            return;
        case StageEventType::TowerModeShowReward: return ShowRewardBasic();
        case StageEventType::RemoveEnemy:
        case StageEventType::TowerModeNextFloor: return;
    }
}

void StageEventManager::SpawnEnemies(const StageEvent& event) {
    if (event.showWarning) ShowWarningLabel(false);
    // Only a single enemy is doubled: with doubleElite set, a count of 1 becomes 2, while 12 stays
    // 12.
    const int count = event.count == 1 && enemiesManager->doubleElite ? 2 : event.count;
    for (int i = 0; i < count; ++i) {
        enemiesManager->SpawnEnemy(event.enemyToSpawn, enemiesManager->determinedPosition, false, false);
    }
}

void StageEventManager::AddEnemy(Shared<EnemyData> enemyData, int spawnRate) {
    enemiesManager->AddCommonEnemy(std::move(enemyData), spawnRate);
}

void StageEventManager::ShowWarningLabel(bool isBossOrWave) { Display().PrepareForBossOrWaveBattle(isBossOrWave); }

void StageEventManager::PrepareBoss(const StageEvent& event) {
    // Set before the wait in SendBoss, so that it covers the warning as well as the fight.
    stageTime->isEventTime = true;
    GameManager::instance->playerTransform->Get<PlayerVisualEffectManager>()->CameraZoomOut();
    ShowWarningLabel(true);
    Display().CheckingBossIcon(event.lastBoss);
    Start(SendBoss(event.enemyToSpawn, event.lastBoss));
}

// The parameters are taken by value because the routine outlives the call: a reference could
// dangle after the wait.
Routine StageEventManager::SendBoss(Shared<EnemyData> boss, bool lastBoss) {
    co_await Seconds(3);
    enemiesManager->SpawnEnemy(boss, enemiesManager->determinedPosition, true, lastBoss);
}

void StageEventManager::TutorialBossGo() {
    Log::Info("Tutor " + ToText(eventIndexer));
    // OnFrame has moved past the boss entry, so for a boss at index 7 eventIndexer is 8 and the
    // entry is one back. This holds only while no later entry has been performed.
    PrepareBoss(stageData->stageEvents.at(eventIndexer - 1));
}

// Indices 0 and 1 drop the pickup of that entry, `count` times; from 2 on crates come back and
// `count` is not used. A low index past the end of the timeline does nothing.
void StageEventManager::DropObjects(int index, int count) {
    if (index >= kDropsBeforeCrates) return RearmCrates();
    if (index < std::ssize(dropObjectData->stageEvents)) {
        SpawnPickups(dropObjectData->stageEvents.at(index).objectToSpawn, count);
    }
}

void StageEventManager::SpawnPickups(Ref<Object> pickup, int count) {
    for (int i = 0; i < count; ++i) {
        SpawnManager::instance->SpawnObject(UtilityTools::GenerateRandomPositionSquarePattern({3, 3}), pickup);
    }
}

void StageEventManager::RearmCrates() {
    std::vector<Ref<Object>> crates;
    for (const Ref<Object> holder : FindAllWithTag("Crates")) {
        std::ranges::copy(holder->Children(), std::back_inserter(crates));
    }
    const int count = static_cast<int>(crates.size());
    // A shuffle in place: each step picks from the crates not yet settled. The upper bound must be
    // exclusive, since crates[count] does not exist.
    for (int i = 0; i < count; ++i) std::swap(crates[i], crates[Random::Int(i, count)]);
    // Half of them, rounded down: five crates give two, a single one gives none. A crate that is
    // still active may be among those picked, and simply stays so.
    for (int i = 0; i < count / 2; ++i) crates[i]->SetActive(true);
}

// The outcome is held back while onRevive is set, and checked again each frame.
Routine StageEventManager::Win() {
    while (Display().onRevive) co_await NextFrame();
    TutorialManager& tutorial = *TutorialManager::Instance();
    // The dialog takes the place of the result only in the tutorial's first stage, and only while
    // it is not marked as seen.
    if (tutorial.tutorialIndex == TutorialStep::kFirstStage && Prefs::GetInt(RunPrefs::kVorganDialogSeen) == 0) {
        tutorial.VorganDialog1();
    } else {
        Display().OpenGameOver(true);
    }
}

void StageEventManager::ShowRewardBasic() {
    // The checkpoint is removed and the game paused before the scenes change.
    GameManager::instance->DeleteContinue();
    GameManager::instance->onPause = true;
    Scenes::Close(SceneName::towerModeGameplaySquare);
    Scenes::Load(SceneName::towermodeRewardBasic);
}
