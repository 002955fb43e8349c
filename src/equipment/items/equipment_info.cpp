/*
 * Works out what a piece of equipment gives at a level and which passives its rarity unlocks. Both
 * stat methods pass through IfItHas, so a base of 0 or less yields 0 at any level.
 */
#include "equipment/items/equipment_info.h"

#include <algorithm>

namespace {

constexpr float kAttackPerLevel = 12, kHpPerLevel = 15, kDefensePerLevel = 12;
constexpr int kLevelsPerModifierStep = 20;

float IfItHas(float base, float value) { return base > 0 ? value : 0; }

}  // namespace

EquipmentStats EquipmentInfo::FlatStats(int level) const {
    // Level 1 gives the base itself: a base attack of 40 is 40 at level 1 and 40 + 12 * 4 = 88 at
    // level 5.
    const auto atLevel = [level](float base, float perLevel) { return IfItHas(base, base + perLevel * (level - 1)); };
    return {atLevel(baseAttack, kAttackPerLevel), atLevel(baseHp, kHpPerLevel), atLevel(baseDefense, kDefensePerLevel)};
}

EquipmentStats EquipmentInfo::LevelModifiers(int level) const {
    // Integer division, so the modifier moves only at multiples of 20: level 19 gives 0, level 39
    // gives 0.1 and level 40 gives 0.2.
    const int steps = level / kLevelsPerModifierStep;
    const float modifier = steps / 10.0f;
    return {IfItHas(baseAttack, modifier), IfItHas(baseHp, modifier), IfItHas(baseDefense, modifier)};
}

std::span<const Ref<EquipmentPassiveSkill>> EquipmentInfo::UnlockedPassives(int rarity) const {
    // The clamp keeps first() within the list: rarity 0 gives none, and a rarity above the list's
    // size gives them all. The span views passiveSkill and must not outlive it.
    return std::span(passiveSkill).first(std::clamp(rarity, 0, static_cast<int>(passiveSkill.size())));
}
