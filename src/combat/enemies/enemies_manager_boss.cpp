/*
 * Runs the boss fight in three stages. BossSetup lists the boss, fills its health bar and starts
 * the arrival; CloseArenaNearBoss, asked from OnFrame, shuts the arena and clears the field once
 * the hero comes near; BossDeath takes the fight down and lets spawning resume. A filled
 * bossEnemiesList marks a fight as under way, and borderActive keeps the closing to once per
 * fight.
 */
#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/pickups/chest_tracking.h"
#include "engine/base/random.h"
#include "engine/ui/slider.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_movement.h"
#include "run/stage/stage_time.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

REGISTER(BossAnchor)

namespace {

constexpr float kArrivalSeconds = 2;
constexpr float kArenaDistance = 10;
constexpr int kSpecialEnemiesInTen = 3;

}  // namespace

void EnemiesManager::BossSetup(Ref<Enemy> boss) {
    Start(Arrive(boss));
    player->Get<PlayerMovement>()->bossDistanceObject = boss->object;
    gameplayUIManager->ShowBossUI(boss->bossName);
    bossEnemiesList.push_back(boss);
    trackLayer->TrackingObj(bossEnemiesList.front()->object, "boss");

    totalBossHealth = boss->enemyStats.baseHp;
    gameplayUIManager->bossHealthBar->maxValue = totalBossHealth;
    gameplayUIManager->bossDelayedHealthBar->maxValue = totalBossHealth;
    // Needs the boss in the list, since an empty list makes it return without touching the bar.
    UpdateBossHealth();
}

Routine EnemiesManager::Arrive(Ref<Enemy> boss) {
    const Vec3 scale = boss->object->Scale();
    boss->isArriving = true;
    boss->isWalk = false;
    boss->object->SetScale(0);
    bossSpawnIndicator->SetPosition(boss->object->Position());
    bossSpawnIndicator->SetActive(true);
    co_await Seconds(kArrivalSeconds);
    boss->isArriving = false;
    // The boss may have been killed during the wait, and a dead one must not start to walk.
    boss->isWalk = !boss->isDeath;
    boss->object->SetScale(scale);
    Instantiate(bossSpawnParticle, boss->object->Position(), 0, object);
    bossSpawnIndicator->SetActive(false);
}

void EnemiesManager::UpdateBossHealth() {
    if (bossEnemiesList.empty()) return;
    currentBossHealth = 0;
    for (const Ref<Enemy> boss : bossEnemiesList) currentBossHealth += boss->enemyStats.healthPoint;
    gameplayUIManager->UpdateBossUI(currentBossHealth);
}

void EnemiesManager::CloseArenaNearBoss() {
    if (borderActive || bossEnemiesList.empty()) return;
    if (Distance(player->Position(), bossEnemiesList.front()->object->Position()) >= kArenaDistance) return;
    borderActive = true;
    if (worldManager->mode->worldMode != GlobalEnum::WorldMode::Square) SetupBorder();
    RemoveAllEnemyOnBossEvent();
}

void EnemiesManager::SetupBorder() {
    // A copy of the place at the moment of closing, so the middle stays put if bossBorderPosition
    // moves on.
    revivePosition = bossBorderPosition->Position();
    tmpBorder = Instantiate(bordering, revivePosition, 0, object);
}

void EnemiesManager::RemoveAllEnemyOnBossEvent() {
    // Walking the list itself works because the call leaves it unchanged; taking entries out there
    // would break this loop.
    for (const Ref<Enemy> enemy : activeEnemyOnField) enemy->DisableEnemyOnBossEvent();
}

void EnemiesManager::BossDeath() {
    player->Get<PlayerMovement>()->bossDistanceObject = nullptr;
    if (!bossEnemiesList.empty()) trackLayer->RemoveTrack(bossEnemiesList.front()->object);
    bossEnemiesList.clear();
    activeEnemyOnField.clear();
    gameplayUIManager->HideBossUI();
    stageTime->isEventTime = false;
    spawnMob = true;
    DestroyBorder();
    // Comes after the clearing, because the newcomer enters activeEnemyOnField and would lose its
    // entry.
    SpawnSpecialEnemy();
}

void EnemiesManager::DestroyBorder() {
    if (tmpBorder) tmpBorder->Destroy();
    borderActive = false;
}

void EnemiesManager::SpawnSpecialEnemy() {
    if (Random::Int(0, 10) < kSpecialEnemiesInTen) SpawnEnemy(specialEnemy, determinedPosition, false, false);
}

void BossAnchor::OnFrame() {
    if (!GameManager::instance) return;
    const Vec2 hero = GameManager::instance->playerTransform->Position().XY();
    // An axis that is not followed counts as 0 before the offset: a hero at (12, -7) with only
    // followX and an offset of (0, 5) gives (12, 5).
    object->SetPosition(Vec2(followX ? hero.x : 0, followY ? hero.y : 0) + offset);
}
