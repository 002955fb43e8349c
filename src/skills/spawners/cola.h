// Cola Bottle: a cola is thrown, leaves a bottle where it lands, and that erupts into two puddles of fizz in turn.
#pragma once

#include "skills/spawners/skill_object.h"

// A puddle. It hits what enters it, and is switched off by its owner or by its own time, whichever comes first.
class SkillCokeFX : public SkillObject {
public:
    float myDuration = 0;  // seconds, after its first half second

    // Enlarges it, once, for an evolved skill.
    void CheckLevel(int level);
    // Takes the values, is switched on for that long, and off again.
    Routine Fizz(Ref<SkillData> from, SkillValues given, float seconds);

    DESCRIBE(SkillCokeFX, SkillObject, FIELDS(myDuration))

private:
    void OnEnable() override { Start(Live()); }
    void OnTriggerEnter(Collider& other) override { Hit(other); }
    Routine Live();

    bool onEvo = false;
};

// What the thrown bottle and the mine share.
namespace Cola {

inline constexpr float kShakeSeconds = 1.5f;  // from the end of the fuse to the first puddle
inline constexpr float kFirstFizz = 1.5f;     // times the skill's duration

float Fuse(const SkillValues& values, float rapidFire);

}  // namespace Cola

class SkillCokeV2Bottle : public SkillObject {
public:
    std::vector<Ref<Object>> effects;  // the two puddles, then the pop between them
    Ref<Object> target;                // marks the ground from the burst to the pop
    float defaultSize = 0.2f;

    DESCRIBE(SkillCokeV2Bottle, SkillObject, FIELDS(effects, target, defaultSize))

private:
    void OnEnable() override { Start(CalculateBottle()); }
    Routine CalculateBottle();
};

// The cola in the air.
class SkillCokeV2 : public SkillObject {
public:
    Ref<SkillCokeV2Bottle> bottlePrefab;
    float defaultSize = 0.2f;
    float rateTimeUp = 1;  // seconds of flight
    float jumpHeight = 3;

    DESCRIBE(SkillCokeV2, SkillObject, FIELDS(bottlePrefab, defaultSize, rateTimeUp, jumpHeight))

private:
    void OnEnable() override { Start(MoveCoke()); }
    Routine MoveCoke();
    void Throw();
};

class ManagerCokeV2 : public SkillData {
public:
    Ref<SkillCokeV2> cokePrefab;

    void SetUpSkill() override;

    DESCRIBE(ManagerCokeV2, SkillData, FIELDS(cokePrefab))

private:
    Routine SpawnCoke();
    Routine ThrowAll();

    SkillValues values;  // of the last throws
};
