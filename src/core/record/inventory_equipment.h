// The owned equipment, as its file and the server hold it.
#pragma once

#include <vector>

#include "equipment/items/equipment_player.h"

struct InventoryEquipment {
    std::vector<Shared<EquipmentPlayer>> inventoryEquipments;

    // A new account's: the bat, in hand.
    static InventoryEquipment Starter() {
        const EquipmentPlayer bat{.eqId = EquipmentPlayer::kStarterWeaponId, .eqLevel = 1, .eqRarity = 1, .isUsed = 1};
        return {{MakeShared<EquipmentPlayer>(bat)}};
    }

    DESCRIBE_RECORD(InventoryEquipment, FIELDS(inventoryEquipments))
};
