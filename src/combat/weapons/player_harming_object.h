// What the hero's weapon shoots or lays down. It hurts one target at a time, with a wait after each, and goes back to
// its pool when its time or its hits are used up.
#pragma once

#include <vector>

#include "core/global_enum.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class WeaponBase;

// Where enemies and pots lie.
LayerMask DamageableLayers();

class PlayerHarmingObject : public Component {
public:
    GlobalEnum::PlayerProjectileType projectileType{};  // names its pool
    float timeToDisable = 0.8f;                         // seconds that it lives
    float speed = 0;
    float applyDamageTimer = 1;   // seconds between two hits
    int lifeTime = 2;             // hits that it lives
    bool uniqueMovement = false;  // something else moves it
    bool isBoxCollider = false;   // its reach is its box collider's, not its circle's; neither need be enabled
    Ref<Object> scalingArea;      // grows with the weapon's level
    Vec2 direction;

    // No direction is to the right.
    void SetDirection(float x, float y);
    // A pooled object keeps the weapon that it has, for as long as that exists.
    void SetVariabel(Ref<WeaponBase> weapon);
    void ChangeProjectileSprite(Sprite sprite);
    // Ends its life. One that belongs to no pool stays, and goes on hurting.
    void DisableTime();

    DESCRIBE(PlayerHarmingObject, Component,
             FIELDS(projectileType, timeToDisable, speed, applyDamageTimer, lifeTime, uniqueMovement, isBoxCollider,
                    scalingArea, direction))

protected:
    void OnEnable() override;
    virtual std::vector<Ref<Collider>> Overlaps() const;

    Ref<WeaponBase> weaponBase;
    Vec2 lastPlayerPos;  // where the hero stood at the launch

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    void SizeArea();
    bool HitFirst();

    float timer = 0;
    float applyTimer = 0;
    int gotHit = 0;
};
