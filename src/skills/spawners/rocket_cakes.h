// The other form of Rocket Cake, which the hero does not carry: cakes that fly from the hero itself.
#pragma once

#include "skills/spawners/rocket.h"

// Flies at `distance` units a second from when it is switched on, and bursts on an enemy or after a second.
class SkillRudalCake : public SkillObject {
public:
    Ref<SkillRudalCakeFX> vfxPrefab;

    Ref<Object> targetObject;
    float explodeSize = 0;  // the percent by which its blast is enlarged

    DESCRIBE(SkillRudalCake, SkillObject, FIELDS(vfxPrefab))

private:
    void OnEnable() override { Start(Fly()); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Fly();
    void Burst();
};

class ManagerRudalCake : public SkillData {
public:
    std::vector<Ref<SkillRudalCake>> rudalLists;
    float sizeDef = 2, explodeDef = 3;

    void SetUpSkill() override;

    DESCRIBE(ManagerRudalCake, SkillData, FIELDS(rudalLists, sizeDef, explodeDef))

private:
    Routine SpawnRudalCake();
    Routine LaunchAll(SkillValues values);
    Ref<Object> FindNearTarget();
    void LauchCake();

    TargetSearch targets{"Rudal Target"};
};
