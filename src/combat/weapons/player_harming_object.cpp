/*
 * Carries a projectile or laid area through one life, from launch to return. The launcher gives it
 * an aim and a weapon; until it has a weapon, the frame step neither moves it nor lets it hurt.
 * The frame step does the moving and hitting, while the physics step runs down the lifetime, and
 * whichever limit is reached first ends in DisableTime. The roll, the shown number, the totals and
 * the burning all go through the weapon.
 */
#include "combat/weapons/player_harming_object.h"

#include "combat/enemies/enemy.h"
#include "combat/weapons/weapon_base.h"
#include "core/debug_logger.h"
#include "engine/base/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"
#include "run/pools/pools.h"

REGISTER(PlayerHarmingObject)

namespace {

struct AreaSize {
    float scale, radius;
};

// Levels below 3 get a scale of 2 and a radius of 3, levels 3 to 5 get 3 and 4, and level 6
// upwards gets 4 and 5.
AreaSize AreaAt(int weaponLevel) {
    if (weaponLevel >= WeaponBase::kEvolvedLevel) return {4, 5};
    return weaponLevel >= 3 ? AreaSize{3, 4} : AreaSize{2, 3};
}

}  // namespace

LayerMask DamageableLayers() { return LayerMask::FromText("Enemy Boss Crate"); }

void PlayerHarmingObject::SetDirection(float x, float y) {
    direction = Vec2(x, y).Normalized();
    if (direction == Vec2()) direction = {1, 0};
}

void PlayerHarmingObject::SetVariabel(Ref<WeaponBase> weapon) {
    if (!weaponBase) weaponBase = weapon;
    // Renewed at each launch, even when the weapon is kept, because ReturningProjectile measures
    // its way out from here.
    lastPlayerPos = weapon->playerStatus->object->Position().XY();
}

void PlayerHarmingObject::ChangeProjectileSprite(Sprite sprite) {
    object->GetInChildren<SpriteRenderer>()->sprite = sprite;
}

void PlayerHarmingObject::DisableTime() {
    // Refilled first, because an object without Pooled stays active and would otherwise come back
    // here on each physics step.
    timer = timeToDisable;
    if (object->Get<Pooled>()) ReturnToPool(object);
}

void PlayerHarmingObject::OnEnable() {
    timer = timeToDisable;
    applyTimer = 0;
    gotHit = 0;
    if (scalingArea && weaponBase) SizeArea();
}

void PlayerHarmingObject::SizeArea() {
    DebugLogger::Log("WEAPON BASE : " + weaponBase->object->Name());
    const AreaSize size = AreaAt(weaponBase->weaponLevel);
    scalingArea->SetScale(size.scale);
    scalingArea->Get<CircleCollider>()->SetRadius(size.radius);
}

void PlayerHarmingObject::OnPhysicsStep() {
    if (GameManager::IsPaused()) return;
    timer -= Time::Delta();
    if (timer < 0) DisableTime();
}

void PlayerHarmingObject::OnFrame() {
    if (GameManager::IsPaused() || !weaponBase) return;
    if (!uniqueMovement) object->Translate(direction * speed * Time::Delta());
    applyTimer -= Time::Delta();
    // A search that finds nothing leaves the timer below zero, so the next frame searches again
    // and the first target to come into reach is hit at once.
    if (applyTimer >= 0 || !HitFirst()) return;

    applyTimer = applyDamageTimer;
    // With a lifeTime of 2, the first hit makes gotHit 1 and returns here; the second makes it 2
    // and ends the life.
    if (++gotHit < lifeTime) return;
    gotHit = 0;
    DisableTime();
}

std::vector<Ref<Collider>> PlayerHarmingObject::Overlaps() const {
    const Vec2 place = object->Position().XY();
    if (!isBoxCollider)
        return Physics::OverlapCircle(place, object->Get<CircleCollider>()->Radius(), DamageableLayers());
    const auto box = object->Get<BoxCollider>();
    return Physics::OverlapBox(place + box->Offset(), box->Size(), 0, DamageableLayers());
}

// The damage comes before its number, so the hit that takes the last point of a shield shows one.
bool PlayerHarmingObject::HitFirst() {
    for (const auto& collider : Overlaps()) {
        const Ref<Object> target = collider->object;
        const auto damageable = target->Get<IDamageable>();
        if (!damageable) continue;

        const WeaponHit hit = weaponBase->RollAttack();
        damageable->TakeDamage(hit.damage);
        if (const auto enemy = target->Get<Enemy>()) {
            // A crate takes the damage but shows no number and enters no total. For an enemy whose
            // shield still holds, PostDamage returns false and the weapon's total is left alone,
            // yet the burning is applied.
            if (weaponBase->PostDamage(hit.damage, target->Position(), hit.isCrit, enemy)) {
                weaponBase->CountWeaponDamage(hit.damage);
            }
            weaponBase->ApplyingDoT(enemy);
        }
        return true;
    }
    return false;
}
