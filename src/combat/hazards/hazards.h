// The kinds of enemy shots and hazards.
#pragma once

#include "combat/hazards/harming_object.h"

class SpriteRenderer;

// A bullet. It flies on through a pause, and ends on the hero.
class Projectiles : public HarmingObject {
    DESCRIBE(Projectiles, HarmingObject)

private:
    void OnTriggerEnter(Collider& other) override;
};

// Stays where it is put, and hurts on entry only.
class Explosion : public HarmingObject {
    DESCRIBE(Explosion, HarmingObject)

private:
    void OnTriggerEnter(Collider& other) override;
};

// Hurts for as long as the hero stays in it.
class ToxicMist : public HarmingObject {
    DESCRIBE(ToxicMist, HarmingObject)

private:
    void OnTriggerStay(Collider& other) override;
};

// Marks where a jump will land, and hurts when it does.
class Earthquake : public HarmingObject {
public:
    Ref<Collider> boxColliderAttack;
    Ref<SpriteRenderer> sprite;  // the warning
    Ref<Object> quakeFX, circleTiming;
    float duration = 1;  // seconds in which the timing circle fills the warning

    void DisableDMGArea();
    void EnableDMGArea() { ShowStrike(true); }
    static float CalculateFallDuration(float height, float gravity) { return std::sqrt(2 * height / gravity); }

    DESCRIBE(Earthquake, HarmingObject, FIELDS(boxColliderAttack, sprite, quakeFX, circleTiming, duration))

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void ShowStrike(bool striking);

    float timer = 0;
};

// Rises, then dives on the place where the hero stands at that moment. It is harmless on the way up.
class KrabotRocket : public HarmingObject {
public:
    float fallSpeed = 5;
    float upperBound = 10;            // the height in the world from which it may turn
    Ref<Object> indicatorRocketArea;  // templates
    Ref<HarmingObject> vfxExplosion;
    float timeToFall = 0;  // seconds until it turns; set at each launch
    Ref<Object> tmpIndicator;
    bool isFalling = false;

    DESCRIBE(KrabotRocket, HarmingObject, FIELDS(fallSpeed, upperBound, indicatorRocketArea, vfxExplosion))

private:
    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void Turn();
    void SpawnVfx();

    float bottomBound = 0;
};

// Marks a place, and strikes it a while later.
class LightningStrike : public HarmingObject {
public:
    Ref<Object> indicator, lightningStrike;
    Ref<Collider> boxColliderAttack;
    float timeToStrike = 2;

    // Begins the warning.
    void ResetAreaStrike();

    DESCRIBE(LightningStrike, HarmingObject, FIELDS(indicator, lightningStrike, boxColliderAttack, timeToStrike))

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Strike();
};
