// The hero's skill slots, and the questions that offers and chests ask of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "skills/skill_info.h"

// Also known as PlayerAbility::SkillList.
struct SkillSlot {
    int SKILL_NUMBER = 0;          // from 1
    Shared<SkillInfo> SKILL_INFO;  // empty while the slot is free
    SkillType SKILL_TYPE = SkillType::Active;
    int SKILL_RANK = 0;
    float SKILL_PROJECTILE = 0;
    float SKILL_DAMAGE = 0;
    float SKILL_TOTALDAMAGE = 0;  // dealt in this run
    float SKILL_SIZE = 0;
    bool SKILL_SLOT = false;  // filled
    Sprite SKILL_ICON;

    const std::string& GetSkillName() const { return SKILL_INFO->skillName; }

    DESCRIBE_RECORD(SkillSlot, FIELDS(SKILL_NUMBER, SKILL_INFO, SKILL_TYPE, SKILL_RANK, SKILL_PROJECTILE, SKILL_DAMAGE,
                                      SKILL_TOTALDAMAGE, SKILL_SIZE, SKILL_SLOT, SKILL_ICON))
};

using SkillSlots = std::vector<Shared<SkillSlot>>;

// The filled slots, in their order.
SkillSlots HeldSkills(const SkillSlots& slots);
SkillSlots HeldSkills(const SkillSlots& slots, SkillType type);
// Empty when the skill is not held.
Shared<SkillSlot> SlotOf(const SkillSlots& slots, std::string_view skillName);
Shared<SkillSlot> SlotOf(const SkillSlots& slots, GlobalEnum::PlayerSkill skill);
// An active skill at the top rank, whose partner is among the held passives.
bool CanEvolve(const SkillSlots& slots, const SkillSlot& slot);
// What the next card of a skill brings it to: rank 1, one rank more, or its evolution.
int NextRank(const SkillSlots& slots, const SkillInfo& skill);
