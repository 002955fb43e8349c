/*
 * Computes level costs and compares them with the coins and materials in the player's record,
 * without spending anything.
 */
#include "equipment/level_costs.h"

#include "core/record/player_data.h"
#include "equipment/items/equipment_player.h"

using GlobalEnum::EquipmentType;

// The division drops the remainder, so the scrolls rise by one every five levels: levels 1 to 5
// cost 2, level 6 costs 3.
LevelCost EquipmentLevelCost(int level) { return {.coins = 500 * level, .material = (level - 1) / 5 + 2}; }

LevelCost CharacterLevelCost(int level) {
    // Rounds up: level 10 gives 1 and level 11 gives 2. Level 11 therefore costs 25000 coins and 2
    // * 5 * 10 + 150 = 250 essence.
    const int tensBegun = (level + 9) / 10;
    return {.coins = 2000 * level + 3000, .material = tensBegun * 5 * (level - 1) + 150};
}

int& ScrollsFor(PlayerData& record, EquipmentType kind) {
    if (kind == EquipmentType::Armor) return record.armorScroll;
    // Every kind other than armor and weapon is paid for with accessory scrolls.
    return kind == EquipmentType::Weapon ? record.weaponScroll : record.accScroll;
}

bool CanPayForLevel(PlayerData& record, const EquipmentPlayer& item, EquipmentType kind) {
    const LevelCost cost = EquipmentLevelCost(item.eqLevel);
    return record.playerCoins >= cost.coins && ScrollsFor(record, kind) >= cost.material;
}

bool CanLevelUp(PlayerData& record, const EquipmentPlayer& item, EquipmentType kind) {
    return item.eqLevel < EquipmentPlayer::MaxLevel(item.eqRarity) && CanPayForLevel(record, item, kind);
}

bool CanPayForCharacterLevel(const PlayerData& record, int level) {
    const LevelCost cost = CharacterLevelCost(level);
    return record.playerCoins >= cost.coins && static_cast<int>(record.essence) >= cost.material;
}
