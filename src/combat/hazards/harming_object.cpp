/*
 * Runs the life of a pooled hazard. Spawn takes one and gives it an owner and a place, physics
 * steps use up its lifetime, and DisableTime hands it back. Subclasses ask IsTouch whether a
 * contact counts.
 */
#include "combat/hazards/harming_object.h"

#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy.h"
#include "engine/base/clock.h"
#include "engine/motion/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "run/game_manager.h"
#include "run/pools/pooler_manager.h"

REGISTER(HarmingObject)

Ref<HarmingObject> HarmingObject::Spawn(Enemy& owner, Vec3 position) const {
    const Ref<Object> taken = owner.enemyManager->poolerManager->CallProjectile(projectileType);
    const Ref<HarmingObject> hazard = taken->Get<HarmingObject>();
    // Replaces the owner left from the previous use.
    hazard->enemy = &owner;
    taken->SetPosition(position);
    return hazard;
}

void HarmingObject::DisableTime() { ReturnToPool(object); }

void HarmingObject::OnCreate() { rb = object->Get<Body>(); }

void HarmingObject::OnEnable() { lifeLeft = timeToDisable; }

void HarmingObject::OnDisable() {
    // Some patterns grow their hazards, and the next user may not.
    Tween::CompleteAll(object);
}

void HarmingObject::OnPhysicsStep() {
    lifeLeft -= Time::Delta();
    // The lifetime runs down during a pause too, but the return to the pool waits until the pause
    // is over.
    if (lifeLeft < 0 && !GameManager::IsPaused()) DisableTime();
}

bool HarmingObject::IsTouch(const Collider& other) const {
    return enemy && other.object == enemy->targetDestination && !GameManager::IsPaused();
}
