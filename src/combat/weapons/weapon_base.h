// The base of the hero's weapon, and of everything else of the hero's that deals damage: skill objects and blasts.
//
// It attacks in volleys: `projectileCount` attacks, `atkSpeedDivider` apart, then the weapon's cooldown. A class that
// overrides OnFrame has no such loop, and one that overrides OnCreate calls this one's to get the hero's components.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class DamageOverTime;
class Enemy;
class PlayerDetail;
class PlayerMovement;
class PlayerStatus;
class WeaponManager;

struct WeaponHit {
    float damage = 0;
    bool isCrit = false;
};

class WeaponBase : public Component {
public:
    static constexpr int kEvolvedLevel = 6;

    Ref<Object> holdingObject;  // what the character has in its hand
    std::vector<Sprite> projectileSprite;
    bool isRotate = false;  // the holding object points where the hero walks
    bool isGun = false;     // the holding object's second child is the projectileOutput
    Ref<Object> projectileOutput;
    Ref<DamageOverTime> damageOverTime;  // with one, hits set enemies burning in its colour
    Ref<Object> hitEffect;               // a template that shows where a hit lands, and removes itself

    Ref<PlayerMovement> playerMove;  // only below the hero
    Ref<PlayerDetail> playerDetail;
    Ref<PlayerStatus> playerStatus;
    Ref<WeaponManager> weaponManager;

    int weaponLevel = 0;
    float atkSpeedDivider = 0;    // seconds between the attacks of a volley
    float weaponAttackCount = 0;  // projectiles in an attack
    float projectileCount = 3;    // attacks in a volley

    virtual void Attack() = 0;

    bool IsEvolved() const { return weaponLevel >= kEvolvedLevel; }
    // Takes the counts and the pace from the weapon manager.
    void SetDivider();
    // Takes up, a little later, what the manager put into the character's hand.
    void SetHolding();

    // Rolls against the hero's critical rate: a critical hit deals half as much again.
    WeaponHit RollHit(float damage) const;
    // The same for the hero's whole attack, which is what its weapon deals.
    WeaponHit RollAttack() const;
    // Shows the number and adds it to the run's total; a shielded enemy gets its notice instead. It hurts nobody.
    // Says whether the run's total took it: only then may the attack's own total, whose share of it the damage summary
    // shows, take it too.
    bool PostDamage(float damage, Vec3 targetPosition, bool crit, Ref<Enemy> enemy) const;
    void DoTPostDamage(float damage, Vec3 targetPosition, Color color) const;
    // Adds to the total of the hero's Weapon skill.
    void CountWeaponDamage(float damage) const;
    // Sets the enemy burning, if this weapon does that.
    void ApplyingDoT(Ref<Enemy> enemy);

    DESCRIBE(WeaponBase, Component,
             FIELDS(holdingObject, projectileSprite, isRotate, isGun, projectileOutput, damageOverTime, hitEffect),
             STATE(weaponLevel, atkSpeedDivider, weaponAttackCount, projectileCount))

protected:
    void OnCreate() override;
    void OnFrame() override;
    void TurnHoldingObject();

private:
    void RunAttackLoop();
    Routine Mount();

    // Named apart from the timers of the classes below.
    float cooldownLeft = 0;
    float atkSpeedTimer = 0;
    float tmpAttackCount = 0;
};
