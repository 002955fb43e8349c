// A run, with the means to hand the hero skills.
#pragma once

#include <string>

#include "engine/data/assets.h"
#include "skills/offers/skill_level_up.h"
#include "support/run_test.h"

class SkillTest : public RunTest {
protected:
    // By its entry under data/skills: "active/mayo".
    static Shared<SkillInfo> Skill(const std::string& entry) { return Assets::Load<SkillInfo>("skills/" + entry); }
    static SkillLevelUp& Offers() { return *Find<SkillLevelUp>(); }

    // Adds one rank per call, as a level-up would, so the hero's own limits still apply.
    static void Give(Shared<SkillInfo> skill, int ranks = 1) {
        for (int i = 0; i < ranks; ++i) Hero().PlayerAddSkill(skill);
    }
    // Names the right evolver itself; the hero need not hold the partner.
    static void Evolve(Shared<SkillInfo> skill) { Hero().PlayerEvoSkill(skill, skill->Evolution().evolver); }
    // The skill must be held, as the result is dereferenced at once. Writing to the reference
    // changes the hero's slot.
    static SkillSlot& Slot(Shared<SkillInfo> skill) { return *SlotOf(Hero().GetSkillList(), skill->skillName); }
    static int HeldCount() { return static_cast<int>(HeldSkills(Hero().GetSkillList()).size()); }
    static int TotalRanks() {
        int total = 0;
        for (const auto& slot : Hero().GetSkillList()) total += slot->SKILL_RANK;
        return total;
    }
};
