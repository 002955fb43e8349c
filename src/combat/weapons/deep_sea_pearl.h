// The pearl weapon: one pearl circles the hero, and a pulse swells from it every few seconds.
#pragma once

#include "combat/weapons/weapon_base.h"

class RotateObject;

// Pearl hurts at once. AoE slows, and hurts a second later.
ENUM(DeepSeaPearlType, Pearl, AoE)

class DeepSeaPearl : public WeaponBase {
public:
    DeepSeaPearlType pearlType{};

    void Attack() override {}

    DESCRIBE(DeepSeaPearl, WeaponBase, FIELDS(pearlType))

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Hurt(Ref<Enemy> enemy, WeaponHit hit);
};

class DeepSeaPearlController : public WeaponBase {
public:
    float rotateSpeed = 50;  // degrees a second
    float rotateRange = 3;
    float pulseDelay = 2;            // seconds
    float radiusAoE = 6;             // the scale to which the pulse grows,
    float speedAoE = 1.5f;           // in this many seconds
    std::vector<Ref<Object>> pearl;  // the circling one, the pulse
    Ref<RotateObject> rotateObject;  // holds the first

    void Attack() override {}
    // Applies the speed and the range.
    void UpdateValue();
    void SetRotateSpeed(float newRotateSpeed);
    // Puts the pearl that far to the right.
    void SetRange(float newRotateRange);
    void SetPulseDelay(float value) { pulseDelay = value; }
    void SetRadiusAoE(float value) { radiusAoE = value; }
    void SetSpeedAoE(float value) { speedAoE = value; }

    DESCRIBE(DeepSeaPearlController, WeaponBase,
             FIELDS(rotateSpeed, rotateRange, pulseDelay, radiusAoE, speedAoE, pearl, rotateObject))

private:
    void OnStart() override;
    void OnFrame() override;
    Routine Pulse();
};
