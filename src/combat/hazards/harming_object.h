// Something that an enemy fires or leaves behind. It is pooled, and hurts with its owner's strength.
#pragma once

#include "core/global_enum.h"
#include "engine/scene/object.h"

class Body;
class Enemy;

class HarmingObject : public Component {
public:
    GlobalEnum::ProjectileType projectileType{};
    float timeToDisable = 0.8f;  // its lifetime, seconds
    Ref<Enemy> enemy;            // the owner
    Ref<Body> rb;                // only those that move have one

    // Takes one of this template's type from its pool.
    Ref<HarmingObject> Spawn(Enemy& owner, Vec3 position) const;
    // Gives it back to its pool.
    void DisableTime();

    DESCRIBE(HarmingObject, Component, FIELDS(projectileType, timeToDisable))

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // The collider is the hero's, and the run is not paused.
    bool IsTouch(const Collider& other) const;

private:
    void OnPhysicsStep() override;

    float lifeLeft = 0;
};
