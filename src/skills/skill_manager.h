// Fills and ranks the hero's skill slots, and keeps the spawners, the weapon and the passive values in step with them.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "skills/skill_slot.h"

class PlayerAbility;
class PlayerDetail;
class SkillData;
class WeaponManager;

class SkillManager : public Component {
public:
    // Of the hero, below which it sits.
    Ref<WeaponManager> weaponManager;
    Ref<PlayerDetail> playerDetail;
    Ref<PlayerAbility> playerAbility;

    std::vector<Ref<SkillData>> skillDatas;

    // Gains the skill, if its type has a slot left, or raises it one rank.
    void AddingPlayerSkill(Shared<SkillInfo> skillInfo);
    // Only a skill at the top rank evolves. Whether its partner is held is the caller's question.
    void EvolvingPlayerSkill(Shared<SkillInfo> skillInfo, GlobalEnum::Evolver evolver = GlobalEnum::Evolver::Null);
    // Puts the evolved weapon into the first slot, whatever that holds.
    void AddPlayerSkillTrial(Shared<SkillInfo> skillInfo);
    // Puts a skill into the first free slot at full strength.
    void SetSkillFromBuff(Shared<SkillInfo> skillInfo);
    // Starts the spawner of a slot that was restored from a saved run.
    void SetSkillResume(Shared<SkillSlot> slot);

    void LevelUpWeapon(int newLevel, Shared<SkillInfo> skillInfo);
    // Hands the slot's values to the skill's spawners, and starts them.
    void EnableSkill(Shared<SkillInfo> skillInfo);
    // Lets every spawner read the passive values again.
    void EnablePassive();
    void UpdateSkillDmgCount(Shared<SkillInfo> skillInfo, float damage);

    DESCRIBE(SkillManager, Component, FIELDS(skillDatas), ACTIONS(AddingPlayerSkill))

private:
    void OnCreate() override;

    void Gain(SkillSlot& slot, Shared<SkillInfo> skill);
    void RankUp(SkillSlot& slot);
    void SetPassiveValue(SkillSlot& slot, float value);
    void Enable(Shared<SkillInfo> skill);
    // Fixed when the skill is gained: later changes of the attack do not reach it.
    float BaseDamageOf(const SkillInfo& skill) const;
};
