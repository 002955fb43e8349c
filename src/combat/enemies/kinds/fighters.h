// The kinds with a single way to attack, or to keep out of a fight. Their timers last across their pooled lives.
#pragma once

#include "combat/enemies/enemy.h"
#include "combat/enemies/patterns/melee_patterns.h"
#include "combat/enemies/patterns/ranged_patterns.h"

// Its cooldown runs on through a pause.
class DashingEnemy : public Enemy {
public:
    DashAttack attackPattern;

    DESCRIBE(DashingEnemy, Enemy, FIELDS(attackPattern))

protected:
    void OnFrame() override;

private:
    void StopAttacking() override { attackPattern.EndAttack(*this); }
};

// The same, but its cooldown waits.
class GeneralShrimp : public DashingEnemy {
    DESCRIBE(GeneralShrimp, DashingEnemy)

private:
    void OnFrame() override;
};

class SpreadShootEnemy : public Enemy {
public:
    SpreadShoot attackPattern;
    float fireRate = 1;  // seconds between two fans

    DESCRIBE(SpreadShootEnemy, Enemy, FIELDS(attackPattern, fireRate))

private:
    void OnStart() override { timer = fireRate; }
    void OnFrame() override;

    float timer = 0;
};

class CircleShootEnemy : public Enemy {
public:
    CircleShoot attackPattern;
    float fireRate = 1;  // seconds between two rings; the first comes at once

    DESCRIBE(CircleShootEnemy, Enemy, FIELDS(attackPattern, fireRate))

private:
    void OnFrame() override;

    float timer = 0;
};

class SummonerEnemy : public Enemy {
public:
    Summoner attackPattern;

    DESCRIBE(SummonerEnemy, Enemy, FIELDS(attackPattern))

private:
    void OnFrame() override;
    void StopAttacking() override { attackPattern.EndAttack(*this); }
};

// Explodes when it is killed.
class Bomber : public Enemy {
public:
    Ref<HarmingObject> harmingObject;

    void EnemyDeath() override;

    DESCRIBE(Bomber, Enemy, FIELDS(harmingObject))
};

// Also when it touches the hero, which counts as a kill and drops nothing.
class KamikazeBomber : public Bomber {
    DESCRIBE(KamikazeBomber, Bomber)

private:
    void OnCollisionEnter(const Collision& collision) override;
};

// Leaves a trail of hazards.
class Fumes : public Enemy {
public:
    Ref<HarmingObject> harmingObject;
    float spawnTimer = 1;

    DESCRIBE(Fumes, Enemy, FIELDS(harmingObject, spawnTimer))

private:
    void OnStart() override { timer = spawnTimer; }
    void OnFrame() override;

    float timer = 0;
};

class Slasher : public Enemy {
public:
    SlashAttack blow;
    float slashCD = 1;

    DESCRIBE(Slasher, Enemy, FIELDS(blow, slashCD))

private:
    void OnStart() override { timer = slashCD; }
    void OnFrame() override;
    void StopAttacking() override { blow.EndAttack(*this); }

    float timer = 0;
};

// Bursts of aimed shots, of which four in ten go off.
class Shooter : public Enemy {
public:
    Gun gun;
    float minFireRate = 1, maxFireRate = 1;  // each one draws its rest between these, once
    int bulletAmount = 3;

    DESCRIBE(Shooter, Enemy, FIELDS(gun, minFireRate, maxFireRate, bulletAmount))

private:
    void OnStart() override;
    void OnFrame() override;

    float fireRate = 1;
    Burst burst;
};

// Every other time or so, fires one to three shots at a hero in range.
class Sentry : public Enemy {
public:
    Gun gun;
    float fireRate = 1, bulletRate = 0.3f;  // seconds between volleys, and between their shots

    static int RandomizeBulletQty();

    DESCRIBE(Sentry, Enemy, FIELDS(gun, fireRate, bulletRate))

private:
    void OnFrame() override;
    Routine Volley(int bulletQty);

    float timer = 0;
};

// Hides, shows up somewhere else, and shoots once. It goes on chasing while it is hidden.
class Ninja : public Enemy {
public:
    Gun gun;
    Ref<Object> eliteAura;
    float timeToAppear = 3, timeToDisappear = 0;  // the first of each; the later ones are drawn
    bool isAppearing = false;

    // Makes it hide at once.
    void MoveMe();

    DESCRIBE(Ninja, Enemy, FIELDS(gun, eliteAura, timeToAppear, timeToDisappear), STATE(isAppearing))

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void StopAttacking() override { eliteAura->SetActive(false); }
    void Show(bool shown);
    Routine Appear();
    Routine Disappear();

    float appearTime = 5, disappearTime = 3;
};

// Never chases: it runs from a hero who comes near.
class Trotter : public Enemy {
public:
    float fleeDistance = 10;
    bool isFleeing = false;

    void Idle() { isFleeing = false; }

    DESCRIBE(Trotter, Enemy, FIELDS(fleeDistance), STATE(isFleeing))

private:
    void Move() override;
};
