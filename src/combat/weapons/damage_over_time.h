// Burning. On a weapon it only gives the colour of the numbers; on an enemy it does the damage.
// It ends with its enemy's life: a pooled body comes back to play without it.
#pragma once

#include "engine/scene/object.h"

class WeaponBase;

class DamageOverTime : public Component {
public:
    Color textDamageColor;
    bool isEffectActive = false;

    // `percentage` is of the hero's attack, each second. An effect that is running is not made longer.
    void DoTSetup(float duration, float percentage, Ref<WeaponBase> weapon);
    void StartEffect();
    void StopEffect();
    float GetAttackDamage() const;

    DESCRIBE(DamageOverTime, Component, FIELDS(textDamageColor), STATE(isEffectActive))

private:
    void OnFrame() override;
    void OnDisable() override { StopEffect(); }
    void Tick();

    float damageOverTimeDuration = 0;
    float damagePerSecondPercentage = 0;
    float timeElapsed = 0;  // counted in whole ticks
    float lastDamageTime = 0;
    Ref<WeaponBase> weaponBase;
};

// The same burn, under the name that data may give it.
class Burn : public DamageOverTime {
    DESCRIBE(Burn, DamageOverTime)
};
