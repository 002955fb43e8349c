// Walks the stage's two timelines against the clock, and fires each entry once: at most one of each a frame.
#pragma once

#include "engine/scene/object.h"
#include "run/stage/stage_event.h"

class EnemiesManager;
class StageTime;

class StageEventManager : public Component {
public:
    Shared<EventData> stageData, dropObjectData;  // the stage's own, from the start step on
    Ref<EnemiesManager> enemiesManager;
    int eventIndexer = 0, objectIndexer = 0;  // the next entry of each

    // Sends the boss that the tutorial's dialogue held back.
    void TutorialBossGo();
    int GetCurrentIndex() const { return eventIndexer; }
    int GetMaxIndex() const;
    void ShowRewardBasic();
    void ShowWarningLabel(bool isBossOrWave);
    void AddEnemy(Shared<EnemyData> enemyData, int spawnRate);

    // The steps that the tower's floors take too.
    void SpawnEnemies(const StageEvent& event);
    void PrepareBoss(const StageEvent& event);
    // Around the world's origin.
    static void SpawnPickups(Ref<Object> pickup, int count);
    // Brings back the broken ones among a random half of the pots.
    static void RearmCrates();

    DESCRIBE(StageEventManager, Component, STATE(eventIndexer, objectIndexer))

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    const StageEvent* Due(const EventData& timeline, int index) const;
    void Perform(const StageEvent& event, int index);
    void DropObjects(int index, int count);
    Routine SendBoss(Shared<EnemyData> boss, bool lastBoss);
    Routine Win();

    Ref<StageTime> stageTime;
};
