// Pizza Ring: slices that come out of the hero, circle for a while and go back in. Evolved, they stay out.
#pragma once

#include "skills/spawners/skill_object.h"

class Particles;
class RotateObject;

// Hurts and pushes back the enemies that it touches, and wipes out their shots.
class SkillPizza : public SkillObject {
public:
    Ref<Particles> cheseeFX;
    Ref<RotateObject> rotateObject;

    float pizzaKnock = 0;

    void EvoMode(bool evolved);

    DESCRIBE(SkillPizza, SkillObject, FIELDS(cheseeFX, rotateObject))

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnEnemyHit(Enemy& enemy) override;

    bool onEvo = false;
    float cheeseDelay = 0;  // seconds until a touch may spray cheese again
};

class ManagerPizzaRing : public SkillData {
public:
    Ref<RotateObject> rotateObject;  // the slices hang below it
    std::vector<Ref<SkillPizza>> sawList;
    float maxRotation = 350;  // degrees a second
    float sizeDef = 1;
    float knockback = 0.5f;
    bool onHide = true;  // the slices are in; begun without it, the first cycle would be empty

    void SetUpSkill() override;

    DESCRIBE(ManagerPizzaRing, SkillData, FIELDS(rotateObject, sawList, maxRotation, sizeDef, knockback, onHide))

private:
    void OnFrame() override;
    Routine CreateAroundPoint();
    Routine Cycle(SkillValues values);
    void Arrange(const SkillValues& values);
    Routine BringOut(bool evolved);
    Routine PullIn();
    void RotateCheck(int level);

    std::vector<Vec3> goTargetPos;  // for each slice in use, from the ring's centre
    bool goBack = false;            // the slices are on their way there
    bool onEvo = false;
};
