/*
 * Fills the stage with pooled enemies and keeps the count and lists of those on the field. Outside
 * a pause, each frame runs the spawn timer and moves the spawner with the hero; the arena check
 * runs during a pause too. Timed, boss and trial spawns pass through SpawnEnemy, which takes a
 * body from the pool, sets its stats, applies challenge effects and hands it either to the boss
 * fight or to the register. Summons take a shorter path and stand in a list of their own.
 */
#include "combat/enemies/enemies_manager.h"

#include <algorithm>

#include "combat/contact_names.h"
#include "combat/enemies/enemy.h"
#include "combat/pickups/chest_tracking.h"
#include "core/audio/audio_manager.h"
#include "core/common/utility_tools.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "run/game_manager.h"
#include "run/pools/pooler_manager.h"
#include "run/stage/stage_progress.h"
#include "run/stage/stage_time.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"
#include "stages/challenge/challenge_mode_effect_data.h"
#include "stages/progress/world_mode_carrier.h"

using namespace GlobalEnum;

REGISTER(EnemiesManager)
REGISTER(DisableEnemyOnReviveRadius)

namespace {

constexpr float kHealthPerLevel = 1.03f, kDamagePerLevel = 1.06f;
constexpr std::string_view kThiefName = "Thief";

// Compares by Id and erases a single entry. A pooled enemy that was cleared from the field and
// spawned again can stand in the list twice; one that is not listed is passed over.
void RemoveFirst(std::vector<Ref<Enemy>>& list, Ref<Enemy> enemy) {
    const auto entry = std::ranges::find(list, enemy.Id(), &Ref<Enemy>::Id);
    if (entry != list.end()) list.erase(entry);
}

}  // namespace

void EnemiesManager::OnStart() {
    player = GameManager::instance->playerTransform;
    gameplayUIManager = GameManager::instance->gameplayUIManager;
    stageTime = Find<StageTime>();
    stageProgress = Find<StageProgress>();
    trackLayer = Find<PickableChestTrackingHandler>();
    poolerManager = Find<PoolerManager>();
    worldManager = Find<WorldManager>();
}

void EnemiesManager::OnFrame() {
    // The hero's scene may close before the stage's.
    if (!player) return;
    if (!GameManager::IsPaused()) {
        SpawnOnTimer();
        FollowHero();
    }
    CloseArenaNearBoss();
}

// ---- Timed spawns

void EnemiesManager::AddCommonEnemy(Shared<EnemyData> enemy, int spawnRate) {
    commonEnemy.push_back(std::move(enemy));
    enemySpawnOnTimer = spawnRate;
}

void EnemiesManager::SpawnOnTimer() {
    timer -= Time::Delta();
    // The timer keeps falling while the cap or spawnMob holds spawning back, so the first frame
    // that allows it spawns at once. The cap is tested before the batch, not within it: with 299
    // on the field and a batch of 5, the count reaches 304.
    if (timer >= 0 || !spawnMob || currentEnemyOnWorld >= enemyOnWorldCap) return;
    timer = spawnTimer;
    if (commonEnemy.empty()) return;

    // Drawn once per tick, so the whole batch is of one kind.
    const Shared<EnemyData> kind = Random::Pick(commonEnemy);
    // Whole-number halving while a boss is listed: a rate of 5 sends 2.
    const int share = bossEnemiesList.empty() ? enemySpawnOnTimer : enemySpawnOnTimer / 2;
    const int count = enemySpawnOnTimer == 0 ? 1 : share;
    for (int i = 0; i < count; ++i) SpawnEnemy(kind, determinedPosition, false, false);
}

float EnemiesManager::CheckSpawnTimerProgress() const {
    const float total = UtilityTools::TimeToSeconds(worldManager->mode->timerDuration);
    return stageTime->time >= 0.6f * total ? 0.5f : 1;
}

// ---- Placing

void EnemiesManager::FollowHero() {
    if (!followX && !followY) return;
    Vec3 place = spawnerParent->Position();
    if (followX) {
        place.x = player->Position().x;
    } else {
        place.y = player->Position().y;
    }
    spawnerParent->SetPosition(place);
}

Vec3 EnemiesManager::PickPlace(bool inBox, const std::vector<Ref<Object>>& boxes) const {
    if (!inBox) return player->Position() + UtilityTools::GenerateRandomPositionSquarePattern(spawnArea);
    const Ref<Object> box = Random::Pick(boxes);
    // The scale is the full size, so half of it reaches the edges: a box at x 10 with width 4
    // gives places from 8 to 12.
    const Vec3 half = box->Scale() / 2;
    return box->Position() + Vec3{Random::Float(-half.x, half.x), Random::Float(-half.y, half.y)};
}

Ref<Enemy> EnemiesManager::TakeFromPool(const EnemyData& kind, Vec3 position) {
    const Ref<Enemy> enemy = poolerManager->CallCommonEnemy(kind.enemyName)->Get<Enemy>();
    enemy->object->SetPosition(position);
    enemy->SetTarget(player);
    // Overwrites the enemy's stats with a fresh copy, so it must come before the multipliers,
    // which would otherwise be lost.
    enemy->SetStatus(kind.stats, this);
    enemy->SetStatusMultiplier(kHealthPerLevel, kDamagePerLevel, stageProgress->multiplierStage,
                               stageProgress->worldModeCarrier->extraMultiplier);
    return enemy;
}

Ref<Enemy> EnemiesManager::SpawnEnemy(Shared<EnemyData> enemyDataToSpawn, bool determined, bool isBoss, bool lastBoss) {
    const EnemyData& kind = *enemyDataToSpawn;
    const Ref<Enemy> enemy = TakeFromPool(kind, Determinedpos(determined));
    if (kind.Name == kThiefName) trackLayer->TrackingObj(enemy->object, "thief");
    if (GameManager::instance->isChallengeMode) ApplyBuffAndDebuffEnemy(*enemy);
    if (isBoss) {
        // Replaces the place chosen above, and comes before BossSetup because the arrival puts its
        // indicator where the boss stands.
        enemy->object->SetPosition((square ? object : bossBorderPosition)->Position());
        // Set after the enemy has left the pool, because enabling it clears both flags; BossSetup
        // then reads the name.
        enemy->isBoss = true;
        enemy->lastBoss = lastBoss;
        enemy->bossName = kind.Name;
        BossSetup(enemy);
    } else {
        AddAndCalculateEnemyOnField(enemy);
    }
    if (kind.enemyName == EnemyName::vorgan) PlayEffect("SFXVorgan");
    return enemy;
}

Ref<Enemy> EnemiesManager::Summon(const EnemyData& kind, Vec3 position) {
    const Ref<Enemy> enemy = TakeFromPool(kind, position);
    enemy->isSpecialSummon = true;
    specialSummonEnemy.push_back(enemy);
    return enemy;
}

void EnemiesManager::SpawnKind(EnemyName kind) {
    SpawnEnemy(poolerManager->GetCommonEnemyPool(kind)->prefab, determinedPosition, false, false);
}

void EnemiesManager::SpawnBossKind(EnemyName kind) {
    SpawnEnemy(poolerManager->GetCommonEnemyPool(kind)->prefab, determinedPosition, true, false);
}

// ---- Challenges

void EnemiesManager::SetChallengeMode(Shared<ChallengeModeEffectData> effectData, ChallengeModeAspect aspect) {
    (aspect == ChallengeModeAspect::Buff ? effectDataBuff : effectDataDebuff).push_back(std::move(effectData));
}

void EnemiesManager::ApplyBuffAndDebuffEnemy(Enemy& enemy) const {
    for (const auto& buff : effectDataBuff) {
        enemy.SetChallengeBuffMultiplier(buff->HpPercentage, buff->AtkPercentage, buff->SpeedPercentage);
    }
    for (const auto& debuff : effectDataDebuff) {
        enemy.SetChallengeDebuffMultiplier(debuff->HpPercentage, debuff->AtkPercentage, debuff->SpeedPercentage);
    }
}

// ---- The register

void EnemiesManager::AddAndCalculateEnemyOnField(Ref<Enemy> enemy) {
    ++currentEnemyOnWorld;
    activeEnemyOnField.push_back(enemy);
}

// Bosses were not counted when spawned, so they must not lower the count. A boss's death empties
// the list, yet an elite that outlived the fight still lowers the count here when it dies.
void EnemiesManager::RemoveAndCalculateEnemyOnField(Ref<Enemy> enemy) {
    if (enemy->isBoss) return;
    --currentEnemyOnWorld;
    RemoveFirst(activeEnemyOnField, enemy);
}

void EnemiesManager::RemoveAndCalculateSpecialSummon(Ref<Enemy> enemy) {
    if (!enemy->isBoss) RemoveFirst(specialSummonEnemy, enemy);
}

void DisableEnemyOnReviveRadius::OnTriggerEnter(Collider& other) {
    // The tag test comes first, so only objects marked as enemies are asked for an Enemy. The call
    // itself then leaves bosses, elites and the dead alone.
    if (other.object->Tag() == ContactName::kEnemyTag) other.object->Get<Enemy>()->DisableEnemyOnBossEvent();
}
