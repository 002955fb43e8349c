// What the next level of an item or a character costs.
#pragma once

#include "core/global_enum.h"

struct EquipmentPlayer;
struct PlayerData;

struct LevelCost {
    int coins = 0;
    int material = 0;  // scrolls for an item, essence for a character

    bool operator==(const LevelCost&) const = default;
};

// Both are the cost of leaving that level.
LevelCost EquipmentLevelCost(int level);
LevelCost CharacterLevelCost(int level);

// The record's count of the scrolls that pay for that kind of item. Writing it saves nothing.
int& ScrollsFor(PlayerData& record, GlobalEnum::EquipmentType kind);
bool CanPayForLevel(PlayerData& record, const EquipmentPlayer& item, GlobalEnum::EquipmentType kind);
// The same, and the item is below the cap of its rarity.
bool CanLevelUp(PlayerData& record, const EquipmentPlayer& item, GlobalEnum::EquipmentType kind);
bool CanPayForCharacterLevel(const PlayerData& record, int level);
