// Meatball Meteor: salvos that fall on marked spots around the hero. A pooled meatball or explosion never shrinks.
#pragma once

#include "skills/spawners/skill_object.h"

class SpriteRenderer;

// The marker on the ground.
class SkillMeatballTarget : public SkillObject {
public:
    Ref<SpriteRenderer> renderer;
    std::vector<Color> colors;  // plain, evolved

    void SetLevel(int level);
    // Grows to that scale as the meatball comes down, and returns to its pool.
    Routine GoScale(Vec3 targetSize);

    DESCRIBE(SkillMeatballTarget, SkillObject, FIELDS(renderer, colors))
};

// The explosion.
class SkillMeatballFX : public SkillBlast {
public:
    float meatballDuration = 0.4f;  // seconds

    void Explode(Vec3 place, float leastScale);

    DESCRIBE(SkillMeatballFX, SkillBlast, FIELDS(meatballDuration))

private:
    void OnEnable() override;

    bool onEvo = false;  // it has had its evolved enlargement
};

struct MeatballSizes {
    float meatballUp = 0;
    Vec3 targetUp;
    float explodeUp = 0;
};

// The meatball. It hurts nobody on its way down.
class SkillMeatball : public SkillObject {
public:
    Ref<SkillMeatballFX> vfxPrefab;
    Ref<SkillMeatballTarget> targetPrefab;

    void SetSizes(const MeatballSizes& given);

    DESCRIBE(SkillMeatball, SkillObject, FIELDS(vfxPrefab, targetPrefab))

private:
    void OnEnable() override { Start(Fall()); }
    Routine Fall();
    void Mark(Vec2 spot);

    MeatballSizes sizes;
};

class ManagerMeatballMeteor : public SkillData {
public:
    Ref<SkillMeatball> meatballPrefabs;
    float meatballDef = 1;
    Vec3 targetDef = Vec3::All(1);
    float ExplodeDef = 1;  // squared, and times the growth, it is the least scale of an explosion

    void SetUpSkill() override;

    DESCRIBE(ManagerMeatballMeteor, SkillData, FIELDS(meatballPrefabs, meatballDef, targetDef, ExplodeDef))

private:
    Routine SpawnMeatball();
    void DropSalvo();
    MeatballSizes SizeCalculate();
};
