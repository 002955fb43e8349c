// A stage's spawner and its register of enemies. It also runs the boss fight, from the arrival to the aftermath.
#pragma once

#include <string_view>
#include <vector>

#include "core/global_enum.h"
#include "engine/scene/object.h"

class Enemy;
class GameplayUIManager;
class PickableChestTrackingHandler;
class PoolerManager;
class StageProgress;
class StageTime;
class WorldManager;
struct ChallengeModeEffectData;
struct EnemyData;

class EnemiesManager : public Component {
public:
    // ---- Timed spawns

    bool spawnMob = true;
    int enemyOnWorldCap = 300;                   // binds the timed spawns only
    std::vector<Shared<EnemyData>> commonEnemy;  // a kind listed twice is drawn twice as often
    int enemySpawnOnTimer = 0;                   // at each tick; 0 is one, even in a boss fight
    float spawnTimer = 2.5f;                     // seconds between ticks

    void AddCommonEnemy(Shared<EnemyData> enemy, int spawnRate);
    void RemoveCommonEnemy() { commonEnemy.clear(); }
    // Half a second from three fifths of the stage on, and one second before.
    float CheckSpawnTimerProgress() const;
    void ChangeSpawnTimer() { spawnTimer = CheckSpawnTimerProgress(); }
    static float CalculatePercentage(float totalSeconds, float percentage) { return percentage / 100 * totalSeconds; }

    // ---- Where they appear

    Vec2 spawnArea;                   // half the size of the rectangle around the hero
    bool determinedPosition = false;  // in the spawner boxes instead
    bool followX = false, followY = false;
    Ref<Object> spawnerParent;
    std::vector<Ref<Object>> spawnerSpot, spawnerObjectSpot;  // boxes: the position is the centre, the scale the size

    Vec3 Determinedpos(bool determinedPos) const { return PickPlace(determinedPos, spawnerSpot); }
    Vec3 DeterminedPosObject(bool determinedPos) const { return PickPlace(determinedPos, spawnerObjectSpot); }

    // ---- The register

    int currentEnemyOnWorld = 0;
    // No bosses and no summons. One that was cleared away keeps its entry until a boss dies, so check `isDeath`.
    std::vector<Ref<Enemy>> activeEnemyOnField;
    std::vector<Ref<Enemy>> specialSummonEnemy;
    Ref<PoolerManager> poolerManager;
    Ref<PickableChestTrackingHandler> trackLayer;

    Ref<Enemy> SpawnEnemy(Shared<EnemyData> enemyDataToSpawn, bool determined, bool isBoss, bool lastBoss);
    // Neither capped nor counted, and untouched by a challenge.
    Ref<Enemy> Summon(const EnemyData& kind, Vec3 position);
    void AddAndCalculateEnemyOnField(Ref<Enemy> enemy);
    void RemoveAndCalculateEnemyOnField(Ref<Enemy> enemy);
    void RemoveAndCalculateSpecialSummon(Ref<Enemy> enemy);
    int ActiveEnemyOnFieldCount() const { return static_cast<int>(activeEnemyOnField.size()); }
    bool& SpawnMob() { return spawnMob; }
    int& CurrentEnemyOnWorld() { return currentEnemyOnWorld; }

    // ---- Challenges

    bool doubleElite = false;  // the timeline sends single enemies twice
    std::vector<Shared<ChallengeModeEffectData>> effectDataBuff, effectDataDebuff;

    // A buff strengthens every enemy spawned from now on.
    void SetChallengeMode(Shared<ChallengeModeEffectData> effectData, GlobalEnum::ChallengeModeAspect aspect);
    bool& DoubleElite() { return doubleElite; }
    void SetDoubleElite() { doubleElite = true; }

    // ---- The boss fight

    bool square = false;  // a boss appears on the spawner itself
    Ref<Object> bossBorderPosition, bossSpawnIndicator;
    Ref<Object> bossSpawnParticle, bordering;  // templates
    Shared<EnemyData> specialEnemy;            // may follow a boss's death
    std::vector<Ref<Enemy>> bossEnemiesList;
    bool borderActive = false;
    Ref<Object> tmpBorder;
    Vec3 revivePosition;  // the middle of the arena
    float totalBossHealth = 0, currentBossHealth = 0;

    void UpdateBossHealth();
    void BossDeath();

    // For trying a kind out: one of it, as an ordinary enemy or as a boss.
    void SpawnKind(GlobalEnum::EnemyName kind);
    void SpawnBossKind(GlobalEnum::EnemyName kind);

    DESCRIBE(EnemiesManager, Component,
             FIELDS(spawnMob, enemyOnWorldCap, spawnArea, determinedPosition, followX, followY, spawnerParent,
                    spawnerSpot, spawnerObjectSpot, square, bossBorderPosition, bossSpawnIndicator, bossSpawnParticle,
                    bordering, specialEnemy),
             STATE(commonEnemy, enemySpawnOnTimer, currentEnemyOnWorld, activeEnemyOnField, specialSummonEnemy,
                   doubleElite, bossEnemiesList, borderActive, totalBossHealth, currentBossHealth),
             ACTIONS(SpawnKind, SpawnBossKind))

private:
    void OnStart() override;
    void OnFrame() override;

    void SpawnOnTimer();
    void FollowHero();
    Vec3 PickPlace(bool inBox, const std::vector<Ref<Object>>& boxes) const;
    Ref<Enemy> TakeFromPool(const EnemyData& kind, Vec3 position);
    void ApplyBuffAndDebuffEnemy(Enemy& enemy) const;

    void BossSetup(Ref<Enemy> boss);
    Routine Arrive(Ref<Enemy> boss);
    void CloseArenaNearBoss();
    void SetupBorder();
    void RemoveAllEnemyOnBossEvent();
    void DestroyBorder();
    void SpawnSpecialEnemy();

    Ref<Object> player;
    Ref<StageTime> stageTime;
    Ref<StageProgress> stageProgress;
    Ref<GameplayUIManager> gameplayUIManager;
    Ref<WorldManager> worldManager;
    float timer = 0;
};

// Keeps the place of the next boss and its arena near the hero, along the axes on which the world is open.
class BossAnchor : public Component {
public:
    bool followX = true, followY = true;
    Vec2 offset;

    DESCRIBE(BossAnchor, Component, FIELDS(followX, followY, offset))

private:
    void OnFrame() override;
};

// Clears away the ordinary enemies that its trigger touches.
class DisableEnemyOnReviveRadius : public Component {
    DESCRIBE(DisableEnemyOnReviveRadius, Component)

private:
    void OnTriggerEnter(Collider& other) override;
};
