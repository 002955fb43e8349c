// The ways in which a weapon attacks. All aim where the hero last walked, never at an enemy.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class PlayerHarmingObject;
class WeaponBase;

class IWeaponAttackPattern {
public:
    virtual ~IWeaponAttackPattern() = default;
    virtual void StartAttack() = 0;
};

// Launches from the weapon's output. The template only names the pool.
class ProjectilePattern : public IWeaponAttackPattern {
public:
    ProjectilePattern(Ref<WeaponBase> weapon, Ref<PlayerHarmingObject> prefab, Sprite sprite = {})
        : weapon(weapon), prefab(prefab), sprite(sprite) {}

protected:
    // Turns the weapon, and gives its angle.
    float Aim() const;
    Ref<PlayerHarmingObject> Place() const;
    void Launch(float degrees) const;

    Ref<WeaponBase> weapon;

private:
    Ref<PlayerHarmingObject> prefab;
    Sprite sprite;  // in place of the template's, if there is one
};

// All at once, along one line.
class ProjectileStraight : public ProjectilePattern {
public:
    using ProjectilePattern::ProjectilePattern;
    void StartAttack() override;
};

// A ring, of which the first flies ahead.
class ProjectileAroundPlayer : public ProjectilePattern {
public:
    using ProjectilePattern::ProjectilePattern;
    void StartAttack() override;
};

// One at a time, each a step further round the ring.
class RandomProjectilePattern : public ProjectilePattern {
public:
    using ProjectilePattern::ProjectilePattern;
    void StartAttack() override;

private:
    float attackCount = 0;
};

// One, which is given no direction.
class BambooSplash : public ProjectilePattern {
public:
    using ProjectilePattern::ProjectilePattern;
    void StartAttack() override { Place(); }
};

// Hurts everything in a box around the slash's picture. Every sixth sweep lands one great blow.
class SingleSlash : public IWeaponAttackPattern {
public:
    SingleSlash(Ref<WeaponBase> weapon, Ref<Object> slashObject, Vec2 attackSize)
        : weapon(weapon), slashObject(slashObject), attackSize(attackSize) {}

    void StartAttack() override;
    void StackCrit() { ++critCount; }

private:
    void Strike(Ref<Object> target);

    Ref<WeaponBase> weapon;
    Ref<Object> slashObject;
    Vec2 attackSize;
    int critCount = 0;
};
