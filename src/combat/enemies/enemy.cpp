/*
 * Carries one pooled enemy from its pop-in to its return. Enabling resets the flags and arms two
 * timers, and the spawner sets target and stats; physics steps then drive the chase and count the
 * timers down, while contact hurts the hero. A kill through EnemyDeath and a clearing through
 * DisableEnemyOnBossEvent both end in LeaveField. From there isDeath stops the chase and isReturn
 * lets the countdown give the object back, so a dead enemy stays active for a while.
 */
#include "combat/enemies/enemy.h"

#include "combat/depth.h"
#include "combat/enemies/drop_on_destroy.h"
#include "combat/enemies/enemies_manager.h"
#include "combat/pickups/chest_tracking.h"
#include "core/audio/audio_manager.h"
#include "engine/base/clock.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "run/game_manager.h"
#include "run/hero/player_blinking.h"
#include "run/hero/player_status.h"
#include "run/pools/pools.h"

REGISTER(Enemy)

namespace {

constexpr int kWallLayer = 8, kFenceLayer = 23;
constexpr float kCatchUpDistance = 7.5f, kCatchUpFactor = 3.5f;
constexpr int kCrowd = 25;  // from this many on the field, only area kills burst
constexpr float kPopInSeconds = 0.5f, kKnockBackSeconds = 0.5f, kSlowSeconds = 1, kDissolveSeconds = 2;
// A pale ice blue: a slowed enemy is cooled, and still reads as its own drawing. Pure blue, which a multiplied tint
// turns every light part into, left flat navy shapes with only their dark eyes and glasses showing.
constexpr Color kSlowTint{0.62f, 0.8f, 1, 1};
constexpr std::string_view kThiefObject = "basic_tadpole_thief(Clone)";

}  // namespace

// ---- A pooled life

void Enemy::OnCreate() {
    rgbd2d = object->Get<Body>();
    bodyCollider = object->Get<Collider>();
    defaultSize = sprite->object->Scale();
    originalColor = sprite->color;
    ResetStatus();
}

void Enemy::OnEnable() {
    canTakeDamage = false;
    timer = timerToCanTakeDamage;
    timerReturn = timeToReturn;
    EnemyRespawn();
}

void Enemy::EnemyRespawn() {
    isBoss = lastBoss = isSpecialSummon = isArriving = false;
    isDeath = isReturn = onAoE = false;
    isWalk = true;
    if (deadSprite) deadSprite->SetActive(false);
    bodyCollider->SetEnabled(true);
    SetDepthByHeight(*object);

    growth = 0;
    ScaleBody();
    Tween::Value(this, 0, 1, kPopInSeconds, [this](float value) {
        growth = value;
        ScaleBody();
    }).SetEase(Ease::OutBack);
}

// Leaves nothing running or set for the next life. Both owners are needed: the pop-in and the
// dissolve belong to the component, the knock-back move to the object. The respawn does not clear
// these three flags, and one left set would make TakeSlownes or KnockBack refuse later calls.
void Enemy::OnDisable() {
    Tween::KillAll(this);
    Tween::KillAll(object);
    sprite->color = originalColor;
    isBlinking = onSlownes = onKnockBack = false;
}

void Enemy::SetTarget(Ref<Object> target) {
    targetDestination = target;
    targetCharacter = target->Get<PlayerStatus>();
}

void Enemy::SetStatus(const EnemyStats& stats, Ref<EnemiesManager> manager) {
    enemyManager = manager;
    // A copy of its own, so multipliers and slows on this enemy do not reach the stats it was
    // given.
    enemyStats = stats;
    ResetStatus();
}

void Enemy::SetStatusMultiplier(float hpMult, float atkMult, int stageLevel, float extraMultiplier) {
    enemyStats.ApplyMultiplier(hpMult, atkMult, stageLevel, extraMultiplier);
}

void Enemy::SetChallengeBuffMultiplier(float hpMult, float atkMult, float speedMult) {
    enemyStats.ChallengeModeMultiplierBuff(hpMult, atkMult, speedMult);
}

void Enemy::SetChallengeDebuffMultiplier(float hpMult, float atkMult, float speedMult) {
    enemyStats.ChallengeModeMultiplierDebuff(hpMult, atkMult, speedMult);
}

// ---- The chase

void Enemy::OnPhysicsStep() {
    const bool paused = GameManager::IsPaused();
    // Also while it does not walk, or a dash would slide on through the pause.
    rgbd2d->SetSimulated(!paused);
    // The dead go on, so that their return to the pool is counted down during a pause too.
    if (paused && !isDeath) return;
    if (CanAct()) Move();
    CountDown();
}

// Every step, for every walker of a crowd: each place is read once.
void Enemy::Move() {
    if (!isWalk) return;
    const Vec3 place = object->Position();
    const Vec3 target = targetDestination->Position();
    const Vec3 gap = target - place;
    const bool isFar = gap.XY().Length() >= kCatchUpDistance;
    direction = gap.Normalized();
    // At speed 2, an enemy 8 units away runs at about 7, and falls back to 2 once it is within 7.5
    // units.
    rgbd2d->velocity = direction.XY() * enemyStats.speed * (isFar ? kCatchUpFactor : 1);
    Face(place.x > target.x);
    object->SetPosition({place.XY(), DepthAt(place.y)});
}

void Enemy::CountDown() {
    if (!canTakeDamage) {
        timer -= Time::Delta();
        canTakeDamage = timer < 0;
    }
    if (!isReturn) return;
    timerReturn -= Time::Delta();
    if (timerReturn >= 0) return;
    // Cleared first, because the last boss is not returned to the pool and would otherwise come
    // back here at each step.
    isReturn = false;
    SetEnemyObjectFalse();
}

void Enemy::TurnDirection() { Face(Position().x > TargetPosition().x); }

void Enemy::Face(bool left) {
    if (left == facesLeft) return;
    facesLeft = left;
    ScaleBody();
}

void Enemy::ScaleBody() {
    // A negative width mirrors the drawing. With a default width of 1.2, facing left at half
    // growth gives -0.6.
    const Vec3 facing{facesLeft ? -defaultSize.x : defaultSize.x, defaultSize.y, defaultSize.z};
    sprite->object->SetScale(isDeath ? Vec3() : facing * growth);
}

void Enemy::OnCollisionStay(const Collision& collision) {
    const Ref<Object> other = collision.other.object;
    // The identity test comes first, so only the hero is asked for PlayerBlinking. No hit is tried
    // while the hero blinks, however long the touch lasts.
    if (other == targetDestination && !other->Get<PlayerBlinking>()->isBlinking) Attack();
    // Ordinary enemies pass through walls and fences, while a fence still holds a boss. The pair
    // is switched off on contact rather than in advance.
    if (other->Layer() == kWallLayer || (other->Layer() == kFenceLayer && !isBoss)) PassThrough(*other);
}

void Enemy::PassThrough(const Object& other) {
    for (const Ref<Collider> own : object->GetAll<Collider>()) {
        for (const Ref<Collider> theirs : other.GetAll<Collider>()) Physics::IgnoreCollision(own, theirs);
    }
}

void Enemy::Attack() {
    if (GameManager::IsPaused()) return;
    targetCharacter->PlayerTakeDamage(enemyStats.damage, isBoss);
}

void Enemy::Play(const std::string& state) {
    if (animation) animation->Play(state);
}

bool Enemy::PointIsVisibleToCamera(Vec2 point) {
    return Rect{{0, 0}, {1, 1}}.Contains(Camera::Main()->WorldToViewport(point));
}

// ---- Being hit

void Enemy::TakeDamage(float damage) {
    if (GameManager::IsPaused() || !canTakeDamage || isDeath) return;
    if (enemyStats.shield > 0) {
        // One hit costs one point whatever its damage: a shield of 3 swallows three hits, and
        // health is not touched.
        enemyStats.shield -= 1;
        return;
    }
    enemyStats.healthPoint -= damage;
    if (!isBlinking && !onSlownes) Start(Blink());
    // Comes before EnemyDeath, while a boss is still listed; afterwards the list is empty and the
    // bar would keep its old value.
    enemyManager->UpdateBossHealth();
    // Less than one whole point counts as dead: 10 health less 9.5 leaves 0.5, which kills.
    if (enemyStats.healthPoint >= 1) return;

    EnemyDeath();
    if (!lastBoss) object->Get<DropOnDestroy>()->CheckDrop();
    ResetStatus();
}

Routine Enemy::Blink() {
    isBlinking = true;
    // The limit may be a fraction: 0.5 gives one blink and 2.5 gives three.
    for (int cycle = 0; static_cast<float>(cycle) < blinkRepeat; ++cycle) {
        sprite->color = blinkColor;
        co_await Seconds(blinkDuration);
        // A slow may have begun during the first half, and its tint must outlast the blink.
        sprite->color = onSlownes ? kSlowTint : originalColor;
        co_await Seconds(blinkDuration);
    }
    isBlinking = false;
}

void Enemy::TakeSlownes(float value) {
    if (!onSlownes && !isDeath) Start(Slow(value));
}

Routine Enemy::Slow(float percent) {
    // This is the full speed, because a second slow is refused while one runs. At speed 5, a slow
    // of 20 percent gives 4 and then 5 again.
    const float currSpeed = enemyStats.speed;
    onSlownes = true;
    enemyStats.speed -= percent / 100 * currSpeed;
    sprite->color = kSlowTint;
    co_await Seconds(kSlowSeconds);
    sprite->color = originalColor;
    enemyStats.speed = currSpeed;
    onSlownes = false;
}

void Enemy::KnockBack(Vec3 way, float distance) {
    if (onKnockBack || isDeath) return;
    onKnockBack = true;
    // Otherwise Move would write velocity and position against the tween.
    isWalk = false;
    Tween::Move(object, object->Position() + way * distance, kKnockBackSeconds).OnComplete(this, [this] {
        KnockNormal();
    });
}

void Enemy::KnockNormal() {
    onKnockBack = false;
    isWalk = !isDeath;
}

// ---- The end of a life

void Enemy::EnemyDeath() {
    if (isDeath) return;
    // Remembered now, since LeaveField clears the flag.
    const bool wasSummoned = isSpecialSummon;
    enemyStats.speed = 0;
    // Must come before LeaveField, which shrinks the sprite to nothing, because the corpse copies
    // the sprite's scale.
    if (deadSprite) ShowCorpse();
    LeaveField();

    PlayEffect(isBoss ? "SFXBossDeath" : "SFXEnemyDeath");
    if (isBoss) DefeatBoss();
    if (!wasSummoned) enemyManager->RemoveAndCalculateEnemyOnField(this);
    // An ordinary enemy is already off the list here: with 25 listed before the kill, 24 remain
    // and the burst shows.
    if (onAoE || enemyManager->ActiveEnemyOnFieldCount() < kCrowd) deathParticle->Play();

    OnEnemyKilled();
    if (object->Get<DropOnDestroy>()->enemiesType == GlobalEnum::EnemiesType::Elit) OnEliteEnemyKilled();
    DisableEnemy();
}

void Enemy::DisableEnemyOnBossEvent() {
    // The spawner's list keeps the entries of earlier lives, so this may be called on anything.
    if (isElite || isBoss || isDeath || !object->IsActive()) return;
    // Lowers the count but leaves the list entry, since the caller may be looping over
    // activeEnemyOnField. The flag has to be read before LeaveField clears it.
    if (!isSpecialSummon) --enemyManager->currentEnemyOnWorld;
    LeaveField();
    deathParticle->Play();
}

// Shared by kills and clearings. isDeath is set before ScaleBody, which hides a dead body, and
// isReturn starts the countdown that OnEnable armed.
void Enemy::LeaveField() {
    StopAttacking();
    isDeath = isReturn = true;
    isWalk = false;
    rgbd2d->velocity = {};
    bodyCollider->SetEnabled(false);
    ScaleBody();
    if (object->Name() == kThiefObject) enemyManager->trackLayer->RemoveTrack(object);
    if (std::exchange(isSpecialSummon, false)) enemyManager->RemoveAndCalculateSpecialSummon(this);
}

void Enemy::ShowCorpse() {
    deadSprite->SetActive(true);
    deadSprite->SetPosition(sprite->object->Position());
    // Includes a mirrored width, so the corpse faces the way the body did.
    deadSprite->SetScale(sprite->object->Scale());
    deadSprite->Get<SpriteRenderer>()->dissolve = 1;
    if (!lastBoss) StartToDissolve(0, kDissolveSeconds);
}

void Enemy::StartToDissolve(float target, float duration) {
    const Ref<SpriteRenderer> corpse = deadSprite->Get<SpriteRenderer>();
    Tween::Value(this, corpse->dissolve, target, duration, [corpse](float value) { corpse->dissolve = value; });
}

void Enemy::DefeatBoss() {
    // A copy, since each takes itself off the list.
    for (const Ref<Enemy> summon : std::vector(enemyManager->specialSummonEnemy)) summon->EnemyDeath();
    enemyManager->BossDeath();
}

void Enemy::DisableEnemy() {
    GameManager::instance->AddPlayerKillCount(1, object->Get<DropOnDestroy>()->enemiesType);
    // Cleared only now, because EnemyDeath reads it to decide on the burst.
    onAoE = false;
}

void Enemy::SetEnemyObjectFalse() {
    if (!lastBoss) ReturnToPool(object);
}
