// The weapons that attack by a pattern. Their templates are in assets/templates/combat/weapons.yaml.
#pragma once

#include <optional>
#include <string_view>

#include "combat/weapons/attack_patterns.h"
#include "combat/weapons/weapon_base.h"

// What all but the whip share: they are aimed, and shoot from the holding object's muzzle.
class ShootingWeapon : public WeaponBase {
public:
    Ref<PlayerHarmingObject> projectilePrefab;

    DESCRIBE(ShootingWeapon, WeaponBase, FIELDS(projectilePrefab))

protected:
    void OnStart() override;
    // One attack, with its sound and the kick of the holding object.
    void Shoot(IWeaponAttackPattern& pattern);
    void ShootRing();
    void Kick();
    // Once the weapon has evolved, shows the second of these two pictures of the holding object instead of the first.
    void SetGunObj(std::string_view normal, std::string_view evolved);

private:
    bool onEvo = false;
};

class BallWeapon : public ShootingWeapon {
public:
    Ref<PlayerHarmingObject> evoProjectilePrefab;

    void Attack() override;

    DESCRIBE(BallWeapon, ShootingWeapon, FIELDS(evoProjectilePrefab))
};

class BambooWeapon : public ShootingWeapon {
public:
    void Attack() override;

    DESCRIBE(BambooWeapon, ShootingWeapon)

private:
    void OnStart() override { isGun = true; }
};

class DaggerWeapon : public ShootingWeapon {
public:
    void Attack() override;

    DESCRIBE(DaggerWeapon, ShootingWeapon)
};

// A jet of flame, and once evolved a ring of fireballs.
class HazmatFlameThrower : public ShootingWeapon {
public:
    Ref<Object> fireObject;
    Vec2 fireAttackSize{4, 2};

    void Attack() override;

    DESCRIBE(HazmatFlameThrower, ShootingWeapon, FIELDS(fireObject, fireAttackSize))

private:
    std::optional<SingleSlash> singleSlashAttackPattern;
};

// Once evolved it throws nothing: its blades circle the hero for good.
class KarateShuriken : public ShootingWeapon {
public:
    Ref<Object> evoAttack;
    std::vector<Ref<PlayerHarmingObject>> evoProjectile;

    void Attack() override;

    DESCRIBE(KarateShuriken, ShootingWeapon, FIELDS(evoAttack, evoProjectile))

private:
    void EvoAttack();
};

class MarevoSwordWeapon : public ShootingWeapon {
public:
    void Attack() override;

    DESCRIBE(MarevoSwordWeapon, ShootingWeapon)

private:
    std::optional<RandomProjectilePattern> randomProjectileAttackPattern;
};

class SpyGunWeapon : public ShootingWeapon {
public:
    void Attack() override;

    DESCRIBE(SpyGunWeapon, ShootingWeapon)
};

// Also the bat.
class WhipWeapon : public WeaponBase {
public:
    Ref<Object> slashObject;
    Vec2 whipAttackSize{4, 2};
    std::vector<Sprite> texture;  // in the hand: plain, evolved

    void Attack() override;

    DESCRIBE(WhipWeapon, WeaponBase, FIELDS(slashObject, whipAttackSize, texture))

private:
    Routine HideAdditionalObject();

    std::optional<SingleSlash> singleSlashAttackPattern;
};
