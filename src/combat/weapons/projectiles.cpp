/*
 * Changes two things about the plain projectile: how far it reaches, and how its flight ends.
 * Point projectiles search a small circle at their position, whatever collider they carry.
 * Returning ones replace the timed physics step with a way out and a way back, while the inherited
 * frame step goes on dealing hits and can end the flight early once they are used up.
 */
#include "combat/weapons/projectiles.h"

#include "combat/weapons/weapon_base.h"
#include "engine/base/clock.h"
#include "engine/physics/physics.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"

REGISTER(PointProjectile)
REGISTER(SpyGunProjectile)
REGISTER(DaggerProjectile)
REGISTER(FlamethrowerFireballProjectile)
REGISTER(ReturningProjectile)
REGISTER(KarateShurikenProjectile)
REGISTER(SoccerBallProjectile)
REGISTER(BambooWeaponProjectile)

namespace {

constexpr float kTipRadius = 0.2f;
constexpr float kCatchDistance = 1;

}  // namespace

std::vector<Ref<Collider>> PointProjectile::Overlaps() const {
    return Physics::OverlapCircle(object->Position().XY(), kTipRadius, DamageableLayers());
}

void ReturningProjectile::OnEnable() {
    PlayerHarmingObject::OnEnable();
    isReturning = false;
}

void ReturningProjectile::OnPhysicsStep() {
    if (GameManager::IsPaused()) return;
    // Without its weapon there is no way to find the hero, so the flight ends here.
    if (!weaponBase) return DisableTime();
    if (isReturning) return ReturnToPlayer();
    MoveProjectile();
}

void ReturningProjectile::MoveProjectile() {
    object->Translate(direction * speed * Time::Delta());
    // Measured from the launch point and not from the hero, so walking after the projectile does
    // not lengthen its way.
    isReturning = Distance(object->Position().XY(), lastPlayerPos) > returnDistance;
}

void ReturningProjectile::ReturnToPlayer() {
    const Vec2 hero = weaponBase->playerStatus->object->Position().XY();
    // At a returnSpeed of 5, a step of 0.02 s closes a tenth of the gap. The steps shrink as the
    // gap does, so kCatchDistance is needed to end the approach.
    const Vec2 place = Lerp(object->Position().XY(), hero, returnSpeed * Time::Delta());
    object->SetPosition(place);
    if (Distance(place, hero) < kCatchDistance) DisableTime();
}

void SoccerBallProjectile::MoveProjectile() {
    // A ball used before may still have the -1 of its last way back.
    object->SetScale(1);
    ReturningProjectile::MoveProjectile();
}

void SoccerBallProjectile::ReturnToPlayer() {
    object->SetScale(-1);
    ReturningProjectile::ReturnToPlayer();
}

// In its first life it gets its weapon too late for the enable step to size it.
void BambooWeaponProjectile::OnStart() { scalingArea->SetScale(weaponBase && weaponBase->IsEvolved() ? 4.f : 2.f); }
