#include "equipment/screen/check_upgrade_availability.h"

#include <algorithm>

#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"
#include "equipment/level_costs.h"

REGISTER(CheckUpgradeAvailability)

void CheckUpgradeAvailability::CheckUpgradeAllUsedEquipment() {
    PlayerInfo& record = *PlayerInfo::instance;
    const bool show = std::ranges::any_of(record.GetUsedPlayerEquipment(), [&](const Shared<EquipmentPlayer>& item) {
        const Shared<EquipmentInfo> info = record.GetEquipmentInfo(item->eqId);
        // As on the slots: an item at its rarity's cap has no next level to buy, however rich the player.
        return info && CanLevelUp(record, *item, info->equipmentType);
    });
    DebugLogger::Log(show ? "Show Notif Icon" : "Hide Notif Icon");
    notifArrow->SetActive(show);
}
