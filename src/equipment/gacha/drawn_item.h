// One item of a press on a chest, as the opening shows it.
#pragma once

#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"

struct DrawnItem {
    static constexpr int kSSSMarker = 999;

    Shared<EquipmentInfo> definition;
    Shared<EquipmentPlayer> record;

    bool IsHighGrade() const { return record->eqRarity >= EquipmentPlayer::kLegendaryRarity; }
    // The rarity, unless it is of the SSS grade.
    int Marker() const { return definition->isSSSGrade ? kSSSMarker : record->eqRarity; }
};
