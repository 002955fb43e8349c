/*
 * Makes newly granted items and gives the level cap of a rarity.
 */
#include "equipment/items/equipment_player.h"

Shared<EquipmentPlayer> EquipmentPlayer::Granted(std::string id, int rarity) {
    return MakeShared<EquipmentPlayer>(EquipmentPlayer{.eqId = std::move(id), .eqLevel = 1, .eqRarity = rarity});
}

int EquipmentPlayer::MaxLevel(int rarity) {
    constexpr int kLevelsPerRarity = 20;
    const bool isKnown = rarity >= 1 && rarity <= kTopRarity;
    // Rarity 1 gives 20 and rarity 4 gives 80; a rarity outside 1 to 5 gets the top cap, 100.
    return kLevelsPerRarity * (isKnown ? rarity : kTopRarity);
}
