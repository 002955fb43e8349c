#include "equipment/screen/check_upgrade_availability.h"

#include "engine/base/log.h"

REGISTER(CheckUpgradeAvailability)

void CheckUpgradeAvailability::CheckUpgradeAllUsedEquipment() {
    NotBuiltYet("CheckUpgradeAvailability::CheckUpgradeAllUsedEquipment");
}
