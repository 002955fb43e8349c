// What a skill is: the entries of the tables under data/skills.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"

ENUM(SkillType, Active, Passive)

namespace SkillRules {

inline constexpr int kTopRank = 5;          // the last before the evolution
inline constexpr int kEvolutionDetail = 5;  // the index of the evolution among a skill's details
inline constexpr int kSlotsPerType = 6;     // the weapon takes an active one

constexpr bool IsEvolved(int rank) { return rank > 10; }

}  // namespace SkillRules

// One rank of a skill, or its evolution.
struct SkillDetail {
    std::string skillType;      // only a label
    int skillLevel = 0;         // of the evolution: the rank that the slot takes
    float skillProjectile = 0;  // objects added; for a weapon, attacks added
    float skillDamage = 0;      // an active skill's gain in percent; a passive's or a weapon's whole value
    float skillSize = 0;        // size added; for a weapon, its attack-speed divider

    // These four are read from the evolution only.
    GlobalEnum::Evolver evolver = GlobalEnum::Evolver::Null;
    Sprite newEvoIcon;
    std::vector<Sprite> evolverIcon;  // the partners that an offer card hints at
    std::vector<GlobalEnum::PlayerSkill> evolverSkill;

    // In a passive's evolution entry: the weapons that it evolves, separated by commas.
    std::string skillDesc;

    DESCRIBE_RECORD(SkillDetail, FIELDS(skillType, skillLevel, skillProjectile, skillDamage, skillSize, evolver,
                                        newEvoIcon, evolverIcon, evolverSkill, skillDesc))
};

struct SkillInfo {
    std::string skillName;  // also its identity. It goes into the resume record, so it holds no "-" or ",".
    std::string skillNameEvo;
    GlobalEnum::PlayerSkill playerSkill{};
    SkillType skillType = SkillType::Active;
    float skillBaseDamage = 0;  // percent of the hero's attack
    int skillMaxLevel = SkillRules::kTopRank;
    std::vector<Shared<SkillDetail>> skillDetails;  // ranks 1 to 5, then the evolution
    Sprite skillIcon;
    std::string skillDesc;

    const SkillDetail& Evolution() const { return *skillDetails.at(SkillRules::kEvolutionDetail); }
    bool IsActive() const { return skillType == SkillType::Active; }
    bool IsWeapon() const { return playerSkill == GlobalEnum::PlayerSkill::Weapon; }
    // How it shows at a rank. Only a weapon changes its name when it evolves.
    Sprite IconAt(int rank) const;
    const std::string& NameAt(int rank) const;

    DESCRIBE_RECORD(SkillInfo, FIELDS(skillName, skillNameEvo, playerSkill, skillType, skillBaseDamage, skillMaxLevel,
                                      skillDetails, skillIcon, skillDesc))
};
