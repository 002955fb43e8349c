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
        return info && CanPayForLevel(record, *item, info->equipmentType);
    });
    DebugLogger::Log(show ? "Show Notif Icon" : "Hide Notif Icon");
    notifArrow->SetActive(show);
}
