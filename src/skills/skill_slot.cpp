/*
 * Answers questions about the hero's slots by scanning them in order. The lists returned are new
 * vectors that share the same slot objects, so erasing from a list leaves the hero's slots alone,
 * but writing to a slot in it changes the hero's.
 */
#include "skills/skill_slot.h"

#include <algorithm>

SkillSlots HeldSkills(const SkillSlots& slots) {
    SkillSlots held = slots;
    std::erase_if(held, [](const auto& slot) { return !slot->SKILL_INFO; });
    return held;
}

SkillSlots HeldSkills(const SkillSlots& slots, SkillType type) {
    // Free slots go first, because the type is read through SKILL_INFO.
    SkillSlots held = HeldSkills(slots);
    std::erase_if(held, [type](const auto& slot) { return slot->SKILL_INFO->skillType != type; });
    return held;
}

Shared<SkillSlot> SlotOf(const SkillSlots& slots, std::string_view skillName) {
    for (const auto& slot : slots) {
        if (slot->SKILL_INFO && slot->GetSkillName() == skillName) return slot;
    }
    return {};
}

Shared<SkillSlot> SlotOf(const SkillSlots& slots, GlobalEnum::PlayerSkill skill) {
    for (const auto& slot : slots) {
        if (slot->SKILL_INFO && slot->SKILL_INFO->playerSkill == skill) return slot;
    }
    return {};
}

bool CanEvolve(const SkillSlots& slots, const SkillSlot& slot) {
    if (!slot.SKILL_INFO->IsActive() || slot.SKILL_RANK != SkillRules::kTopRank) return false;
    // Evolver and PlayerSkill are separate enums matched by the names of their values, so renaming
    // a value in one breaks the pairing. The partner's rank does not matter.
    const std::string partner = NameOf(slot.SKILL_INFO->Evolution().evolver);
    return std::ranges::any_of(HeldSkills(slots, SkillType::Passive), [&](const auto& passive) {
        return NameOf(passive->SKILL_INFO->playerSkill) == partner;
    });
}

int NextRank(const SkillSlots& slots, const SkillInfo& skill) {
    const Shared<SkillSlot> slot = SlotOf(slots, skill.skillName);
    if (!slot) return 1;
    // Rank 3 gives 4, while rank 5 gives the evolution's skillLevel, as does a slot already
    // evolved.
    return slot->SKILL_RANK < SkillRules::kTopRank ? slot->SKILL_RANK + 1 : skill.Evolution().skillLevel;
}
