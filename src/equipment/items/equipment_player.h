// One item that the player owns. The inventory and the screens share it as a Shared<EquipmentPlayer>.
#pragma once

#include <string>
#include <vector>

#include "engine/data/describe.h"

// The field names are the keys of the device's file and of the server's copy.
struct EquipmentPlayer {
    static constexpr const char* kStarterWeaponId = "eq_weapon_biker_bat";
    static constexpr int kLegendaryRarity = 4, kTopRarity = 5;

    std::string eqId;
    int eqLevel = 0;
    int eqRarity = 0;  // 1 to 5, as GlobalEnum::GachaRarity
    int eqRating = 0;  // 0 to 2: how often a legendary item was merged
    int isUsed = 0;    // 1 while equipped

    // A new item as it is given out: level 1, no rating, not equipped.
    static Shared<EquipmentPlayer> Granted(std::string id, int rarity);
    static int MaxLevel(int rarity);
    bool ShowsRating() const { return eqRating > 0 && (eqRarity == kLegendaryRarity || eqRarity == kTopRarity); }

    bool operator==(const EquipmentPlayer&) const = default;

    DESCRIBE_RECORD(EquipmentPlayer, FIELDS(eqId, eqLevel, eqRarity, eqRating, isUsed))
};

struct PlayerEquipmentSave {
    std::vector<Shared<EquipmentPlayer>> usedEquipment;

    DESCRIBE_RECORD(PlayerEquipmentSave, FIELDS(usedEquipment))
};
