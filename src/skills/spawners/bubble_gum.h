// Bubble Gum Ball: gum that is lobbed above or below the hero, swells, and bursts into a patch that slows.
#pragma once

#include "skills/spawners/skill_object.h"

class ManagerBubbleGumBall;

// The patch.
class SkillMolotovFX : public SkillObject {
public:
    void Spread(Vec3 place, float scale);

    DESCRIBE(SkillMolotovFX, SkillObject)

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    Routine MyDamageFX();
};

// The gum. It hurts nobody, and is launched by being switched on.
class SkillMolotov : public SkillObject {
public:
    float explodeTime = 1, rateTime = 1;  // seconds of fuse and of flight, before RapidFire
    Ref<SkillMolotovFX> molotovFX;        // a template
    Ref<ManagerBubbleGumBall> skillData;
    Ref<Object> particel;  // of an evolved gum

    float explodeUp = 1;  // the scale of its patch

    DESCRIBE(SkillMolotov, SkillObject, FIELDS(explodeTime, rateTime, molotovFX, skillData, particel))

private:
    void OnEnable() override { Start(Fly()); }
    void OnDisable() override;
    Routine Fly();
    void Burst();
};

class ManagerBubbleGumBall : public SkillData {
public:
    std::vector<Ref<SkillMolotov>> molotovList;
    float gumDef = 0.2f, explodeDef = 1.1f;  // the scales of gum and patch

    void SetUpSkill() override;
    // How far above or below the hero a gum lands.
    float RandomPos();

    DESCRIBE(ManagerBubbleGumBall, SkillData, FIELDS(molotovList, gumDef, explodeDef))

private:
    Routine SpawnMolotov();
    Routine LaunchAll();

    SkillValues values;  // of the last launch
};
