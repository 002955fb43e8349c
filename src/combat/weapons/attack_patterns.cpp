/*
 * Turns one attack of a weapon into projectiles or a sweep, along the hero's movement vector. The
 * projectile patterns share one path: Aim turns the weapon and gives the angle, Launch takes a
 * projectile from the pool through Place, and each pattern only chooses how many and at which
 * angles. The slash instead hits what lies in a box at that moment, and keeps a count of sweeps
 * between attacks.
 */
#include "combat/weapons/attack_patterns.h"

#include "combat/enemies/enemy.h"
#include "combat/weapons/player_harming_object.h"
#include "combat/weapons/weapon_base.h"
#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "run/hero/player_movement.h"
#include "run/pools/pooler_manager.h"

namespace {

constexpr int kSweepsBeforeGreatBlow = 5;
constexpr float kGreatBlowFactor = 2.5f;

}  // namespace

float ProjectilePattern::Aim() const {
    const float degrees = weapon->playerMove->movementVector.Angle();
    weapon->object->SetRotation(degrees);
    return degrees;
}

Ref<PlayerHarmingObject> ProjectilePattern::Place() const {
    const auto pools = Find<PoolerManager>();
    DebugLogger::Log("Pooler Manager : " + pools->object->Name());
    const auto projectile = pools->CallPlayerProjectile(prefab->projectileType)->Get<PlayerHarmingObject>();
    projectile->SetVariabel(weapon);
    if (sprite) projectile->ChangeProjectileSprite(sprite);
    // The output is only known once the weapon has been taken up.
    const Ref<Object> output = weapon->projectileOutput ? weapon->projectileOutput : weapon->object;
    projectile->object->SetPosition(output->Position());
    return projectile;
}

void ProjectilePattern::Launch(float degrees) const {
    const auto projectile = Place();
    const Vec2 direction = Vec2::FromAngle(degrees);
    projectile->SetDirection(direction.x, direction.y);
    projectile->object->SetRotation(degrees);
}

void ProjectileStraight::StartAttack() {
    const float degrees = Aim();
    // A fractional count rounds up: 2.5 launches three, all from one place and at one angle.
    for (int i = 0; i < CeilToInt(weapon->weaponAttackCount); ++i) Launch(degrees);
}

void ProjectileAroundPlayer::StartAttack() {
    const float degrees = Aim();
    const float count = weapon->weaponAttackCount;
    // The step uses the count before rounding: 4 gives 0, 90, 180 and 270 degrees, and 2.5 gives
    // 0, 144 and 288. At a count of 0 the loop does not run, so nothing is divided by it.
    for (int i = 0; i < CeilToInt(count); ++i) Launch(degrees + 360 / count * static_cast<float>(i));
}

void RandomProjectilePattern::StartAttack() {
    // At least 1, to keep the division below from a zero count. With 4, successive attacks add 0,
    // 90, 180 and 270 degrees to the current aim, then start over.
    const float count = std::max(weapon->weaponAttackCount, 1.f);
    Launch(Aim() + 360 / count * attackCount);
    if (++attackCount >= count) attackCount = 0;
}

void SingleSlash::StartAttack() {
    StackCrit();
    PlayEffect("SFXSlash");
    slashObject->SetActive(false);  // so that a quick second sweep is shown from its start
    slashObject->SetActive(true);

    const Vec2 way = weapon->playerMove->movementVector;
    // Walking left flips the y axis, which keeps the slash upright when it is also turned by 180
    // degrees. Walking straight up or down keeps the last facing.
    if (way.x != 0) weapon->object->SetScale(way.x > 0 ? Vec3(1, 1, 1) : Vec3(1, -1, -1));
    if (weapon->isRotate) weapon->object->SetRotation(way.Angle());

    // The box follows the walking angle even when isRotate is off and the weapon itself is not
    // turned.
    const auto reached = Physics::OverlapBox(slashObject->Position().XY(), attackSize, way.Angle(), DamageableLayers());
    for (const auto& collider : reached) Strike(collider->object);
    if (weapon->projectileOutput) weapon->object->SetPosition(weapon->projectileOutput->Position());
}

void SingleSlash::Strike(Ref<Object> target) {
    const auto damageable = target->Get<IDamageable>();
    if (!damageable) return;
    const auto enemy = target->Get<Enemy>();
    weapon->ApplyingDoT(enemy);

    WeaponHit hit = weapon->RollAttack();
    // Sweeps raise the count and the first target struck resets it, so one target takes the great
    // blow: a roll of 10 becomes 25, marked critical. A sixth sweep that reaches nothing leaves
    // the blow for the next that does.
    if (critCount > kSweepsBeforeGreatBlow) {
        critCount = 0;
        hit = {hit.damage * kGreatBlowFactor, true};
    }
    // A target that is no enemy, such as a pot, is hurt below but posts no number and adds nothing
    // to the weapon's total.
    const bool counted = enemy && weapon->PostDamage(hit.damage, target->Position(), hit.isCrit, enemy);
    damageable->TakeDamage(hit.damage);
    if (counted) weapon->CountWeaponDamage(hit.damage);
}
