// One pooled enemy. On its own it chases the hero and hurts on contact; the kinds derived from it add attacks.
#pragma once

#include <string>

#include "combat/damageable.h"
#include "combat/enemies/enemy_data.h"
#include "engine/physics/body.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

class Animator;
class EnemiesManager;
class Particles;
class PlayerStatus;
class SpriteRenderer;

class alignas(64) Enemy : public Component, public IDamageable {
public:
    static inline Event<> OnEnemyKilled, OnEliteEnemyKilled;

    // ---- This life. What every step of the chase reads comes first, in the cache line after the component's own, so
    // that a visit of a crowd's member costs two lines.

    BodyHold rgbd2d;  // its own, reached every step
    Ref<Object> targetDestination;
    EnemyStats enemyStats;
    Vec3 direction;           // towards the target, as of the last step of the chase
    bool isDeath = false;     // its object stays active until it returns to the pool
    bool isArriving = false;  // a boss that is not yet to be seen
    bool isWalk = false;      // it chases; a pattern that moves it switches this off
    bool canTakeDamage = true;

private:
    bool facesLeft = false;
    bool isReturn = false;
    float timer = 0, timerReturn = 0;

public:
    float blinkDuration = 0.05f;  // seconds, of each half of a blink
    float blinkRepeat = 0.5f;     // blinks for a hit, rounded up
    Color blinkColor = Palette::black;
    bool isElite = false;               // survives the clearing of the field
    float timerToCanTakeDamage = 0.5f;  // seconds of protection when it appears
    float timeToReturn = 1;             // seconds from its death to the pool
    Ref<SpriteRenderer> sprite;
    Ref<Animator> animation;
    Ref<Object> deadSprite;  // the corpse; optional
    Ref<Particles> deathParticle;

    // ---- The rest of this life

    bool isBoss = false;
    bool lastBoss = false;  // drops nothing, and its corpse stays
    std::string bossName;
    bool isSpecialSummon = false;  // in the spawner's list of summons, and not in its count
    bool isBlinking = false, onSlownes = false, onKnockBack = false, onAoE = false;
    Ref<EnemiesManager> enemyManager;
    Ref<Collider> bodyCollider;

    // ---- For whoever takes it from the pool, in this order

    void SetTarget(Ref<Object> target);
    void SetStatus(const EnemyStats& stats, Ref<EnemiesManager> manager);
    void SetStatusMultiplier(float hpMult, float atkMult, int stageLevel, float extraMultiplier);
    // In percent.
    void SetChallengeBuffMultiplier(float hpMult, float atkMult, float speedMult);
    void SetChallengeDebuffMultiplier(float hpMult, float atkMult, float speedMult);
    void ResetStatus() { enemyStats.healthPoint = enemyStats.baseHp; }

    // ---- For attackers, who show the damage number themselves

    // Ignored while the run is paused, while it is protected, and once it is dead.
    void TakeDamage(float damage) override;
    // For one second; ignored while a slow runs.
    void TakeSlownes(float value) override;
    void KnockBack(Vec3 way, float distance);
    // Makes its death burst show however crowded the field is.
    void AoEDamage() { onAoE = true; }
    // A kill without drops. Does nothing to the dead.
    virtual void EnemyDeath();
    // Takes it off the field with no kill and no drop. Elites and bosses stay.
    void DisableEnemyOnBossEvent();

    // ---- For its patterns and hazards

    // One hit on the hero, unless the run is paused.
    void Attack();
    void Play(const std::string& state);
    Vec2 Position() const { return object->Position().XY(); }
    Vec2 TargetPosition() const { return targetDestination->Position().XY(); }
    // Neither dead nor still arriving, and with a hero to go for.
    bool CanAct() const { return !isDeath && !isArriving && targetDestination; }

    static bool PointIsVisibleToCamera(Vec2 point);

    DESCRIBE(Enemy, Component,
             FIELDS(blinkDuration, blinkRepeat, blinkColor, isElite, timerToCanTakeDamage, timeToReturn, sprite,
                    animation, deadSprite, deathParticle),
             STATE(enemyStats, isBoss, lastBoss, bossName, isSpecialSummon, isDeath, isWalk),
             ACTIONS(TakeDamage, EnemyDeath))

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // One physics step of its own movement; not called while the run is paused.
    virtual void Move();
    // Puts away whatever an attack under way has shown, as it leaves the field.
    virtual void StopAttacking() {}
    void TurnDirection();

private:
    void OnPhysicsStep() override;
    void OnCollisionStay(const Collision& collision) override;

    void EnemyRespawn();
    void CountDown();
    void Face(bool left);
    void ScaleBody();
    void PassThrough(const Object& other);
    Routine Blink();
    Routine Slow(float percent);
    void KnockNormal();
    void LeaveField();
    void ShowCorpse();
    void StartToDissolve(float target, float duration);
    void DefeatBoss();
    void DisableEnemy();
    void SetEnemyObjectFalse();

    Ref<PlayerStatus> targetCharacter;
    Color originalColor;
    Vec3 defaultSize;
    float growth = 1;  // of the body, as it pops in
};
