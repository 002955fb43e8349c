// What Mayo and Rocket Cake share: a companion that trails the hero and fires bursts of homing shots.
#pragma once

#include "skills/spawners/skill_object.h"
#include "skills/spawners/target_search.h"

class HomingShot : public SkillObject {
public:
    float mySpeed = 0;
    Ref<Object> targetObject;

    DESCRIBE(HomingShot, SkillObject, FIELDS(mySpeed))

protected:
    void OnEnable() override { picture->SetActive(true); }
    // One frame of flight. It returns to its pool when the target is gone or reached.
    void Home();
};

class SkillCompanion : public SkillObject {
public:
    Ref<HomingShot> ammoPrefab;
    float ammoSpeed = 0;  // 0 leaves the shots their own
    float moveSpeed = 10;
    float stopDistance = 3;
    int maxShoot = 7;  // shots in a burst

    // The first time, this sets it free of the hero and starts it.
    void Wake(Ref<SkillData> from);

    DESCRIBE(SkillCompanion, SkillObject, FIELDS(ammoPrefab, ammoSpeed, moveSpeed, stopDistance, maxShoot))

protected:
    // A burst and the rest after it.
    virtual Routine AttackOnce() = 0;
    // Sets the nearest enemy aside, and fires at the others.
    Routine Burst(float spacing);
    // Empty when there is nobody to fire at.
    virtual Ref<HomingShot> AttackTargetEnemy();

    TargetSearch targets;

private:
    void OnEnable() override { Start(KeepAttacking()); }
    void OnPhysicsStep() override;
    Routine KeepAttacking();
};
