// The base of the spawners, each of which launches the objects of one active skill for the rest of a run.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "skills/skill_slot.h"

class PlayerStatus;

// What a spawner hands to the objects that it launches, with the hero's passives applied.
struct SkillValues {
    float duration = 0, distance = 0, cooldown = 0, damage = 0;
    float bakingSoda = 0, rapidFire = 0;  // percent
    int level = 0;

    bool IsEvolved() const { return SkillRules::IsEvolved(level); }
    // The factor by which BakingSoda enlarges things.
    float Growth() const { return 1 + bakingSoda / 100; }

    DESCRIBE_RECORD(SkillValues, FIELDS(duration, distance, cooldown, damage, bakingSoda, rapidFire, level))
};

class SkillData : public Component {
public:
    GlobalEnum::PlayerSkill playerSkill{};
    // Before the passives. Times are in seconds.
    float skillUpdateTime = 0;
    float skillDuration = 0;
    float skillDistance = 0;
    float skillCooldown = 0;
    float skillRange = 0;

    // The slot's values, as SkillManager last handed them over.
    Shared<SkillInfo> skillInfo;
    float newProjectile = 0;
    float skillDamage = 0;
    float skillSize = 0;
    int skillLevel = 0;

    // Each time the skill is gained, ranked, evolved or restored. The first call starts the spawner.
    virtual void SetUpSkill() = 0;
    // After any passive skill was gained or ranked. Most spawners read the passives at each cycle instead.
    virtual void UpdatePassive() {}
    // Takes the slot's values, and sets up.
    void SetUpFrom(const SkillSlot& slot);
    // Adds to the total of the skill's slot.
    void UpdateSkillDmgCount(float damage);
    bool IsEvolved() const { return SkillRules::IsEvolved(skillLevel); }
    // Objects in a cycle.
    int Count() const { return CeilToInt(newProjectile); }

    // With the hero's passives applied.
    float GetDuration();
    float GetCooldown();
    float GetRange();
    // The passives' own values, in percent.
    float GetBakingSoda();
    float GetRapidFire();
    float GetEggTimer();
    SkillValues CurrentValues();

    // An offset from the hero, to either side: at least 2 and at most twice the range.
    float RandomPosX();
    float RandomPosY();
    // The same, remembered for the object of that index.
    float GetPosX(int index);
    float GetPosY(int index);
    float x = 0, y = 0;  // drawn last
    std::vector<float> xLast, yLast;

    GlobalEnum::PlayerSkill GetPlayerSkill() const { return playerSkill; }
    int GetSkillLevel() const { return skillLevel; }
    Shared<SkillInfo> GetSkillInfo() const { return skillInfo; }
    float GetDamage() const { return skillDamage; }
    float GetProjectile() const { return newProjectile; }
    float GetSize() const { return skillSize; }
    float GetUpdateTime() const { return skillUpdateTime; }
    float GetDistance() const { return skillDistance; }
    void SetSkillInfo(Shared<SkillInfo> info, int level);
    void SetDamage(float value) { skillDamage = value; }
    void SetProjectile(float value) { newProjectile = value; }
    void SetSize(float value) { skillSize = value; }
    void SetUpdateTime(float value) { skillUpdateTime = value; }
    void SetDuration(float value) { skillDuration = value; }
    void SetCooldown(float value) { skillCooldown = value; }
    void SetCooldownDistance(float value) { skillDistance = value; }

    DESCRIBE(SkillData, Component,
             FIELDS(playerSkill, skillUpdateTime, skillDuration, skillDistance, skillCooldown, skillRange),
             STATE(skillInfo, newProjectile, skillDamage, skillSize, skillLevel))

protected:
    // Found when first asked for.
    Ref<PlayerStatus> Hero();
    void LogSetUp() const;
    // True, and logged, only the first time.
    bool IsFirstSetUp();
    // Takes newProjectile as the current count, and says whether that changed it.
    bool TakeNewCount();

    int currentProjectile = 0;

private:
    float RandomOffset();

    Ref<PlayerStatus> playerStatus;
    bool firstSetUp = false;
};
