// The patterns that shoot, place hazards or summon. A hazard's template only names the pool to take from.
#pragma once

#include <vector>

#include "combat/enemies/enemy_data.h"
#include "combat/enemies/patterns/attack_pattern.h"
#include "combat/hazards/hazards.h"

// What an enemy shoots, from where, and how fast.
struct Gun {
    Ref<HarmingObject> projectilePrefab;
    Ref<Object> projectileOutput;
    float projectileSpeed = 10;

    void Fire(Enemy& enemy, Vec2 direction) const;
    void FireAtTarget(Enemy& enemy) const;

    DESCRIBE_RECORD(Gun, FIELDS(projectilePrefab, projectileOutput, projectileSpeed))
};

// The rhythm of a burst: a rest, then some shots half a second apart. It stands still in a pause.
class Burst {
public:
    // Counts one frame on; true when a shot is due.
    bool Advance(float rest, int shots);
    bool IsResting() const { return atkCount == 0; }

private:
    static constexpr float kShotGap = 0.5f;

    float rested = 0;
    float atkSpeedTimer = kShotGap;
    int atkCount = 0;
};

// Bursts of aimed shots.
class SequenceShoot final : public IAttackPattern {
public:
    Gun gun;
    float fireCooldown = 1;
    int projectileQty = 3;

    void UpdateAttack(Enemy& enemy) override;

    DESCRIBE_RECORD(SequenceShoot, FIELDS(gun, fireCooldown, projectileQty))

private:
    Burst burst;
};

// A fan of shots, each at its own random angle.
class SpreadShoot final : public IAttackPattern {
public:
    Gun gun;
    int projectileQty = 6;
    float bulletSpreadAngle = 15;  // to either side

    void StartAttack(Enemy& enemy) override;

    DESCRIBE_RECORD(SpreadShoot, FIELDS(gun, projectileQty, bulletSpreadAngle))
};

// An even ring of shots, the first to the right.
class CircleShoot final : public IAttackPattern {
public:
    Gun gun;
    int projectileQty = 6;

    void StartAttack(Enemy& enemy) override;

    DESCRIBE_RECORD(CircleShoot, FIELDS(gun, projectileQty))
};

// Fills the spawner's list of summons, which all summoners share, up to its own limit.
class Summoner final : public IAttackPattern {
public:
    Shared<EnemyData> enemyToSummon;
    Vec2 summonBoxSize{3, 3};
    int maxSummon = 10;
    float summonDistance = 0;
    float cd = 5;                // seconds between two summonings
    Ref<Object> indicatorSpawn;  // marks the place shortly before

    void StartAttack(Enemy& enemy) override;
    void UpdateAttack(Enemy& enemy) override;
    void EndAttack(Enemy& enemy) override;

    DESCRIBE_RECORD(Summoner, FIELDS(enemyToSummon, summonBoxSize, maxSummon, summonDistance, cd, indicatorSpawn))

private:
    int Room(const Enemy& enemy) const;
    Vec3 Centre(const Enemy& enemy) const;

    float waited = 0;
};

// One rocket from each muzzle at every interval; they come down a second apart.
class RocketLauncher final : public IAttackPattern {
public:
    Ref<KrabotRocket> projectilePrefabRocket;
    std::vector<Ref<Object>> rocketOutput;
    float throwInterval = 2;
    float throwForce = 10;

    void UpdateAttack(Enemy& enemy) override;

    DESCRIBE_RECORD(RocketLauncher, FIELDS(projectilePrefabRocket, rocketOutput, throwInterval, throwForce))

private:
    float timer = 0;
};

// A ring of pools around the enemy.
class PoisonPool final : public IAttackPattern {
public:
    Ref<HarmingObject> harmingObject;
    float poisonRadius = 5;
    int poisonQty = 0;

    void StartAttack(Enemy& enemy) override;

    DESCRIBE_RECORD(PoisonPool, FIELDS(harmingObject, poisonRadius, poisonQty))
};

// A ring of strikes around the hero, at two thirds of the radius.
class LightningStrikeAttack final : public IAttackPattern {
public:
    Ref<LightningStrike> harmingObject;
    float lightningRadius = 5;
    int poisonQty = 0;  // strikes

    void StartAttack(Enemy& enemy) override;

    DESCRIBE_RECORD(LightningStrikeAttack, FIELDS(harmingObject, lightningRadius, poisonQty))
};
