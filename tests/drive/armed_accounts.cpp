// The free account holding another weapon in the same hand: "--account free+spy_gun" fights with the spy gun at the
// level and grade of the free account's bat, so that weapons can be compared over the same stage.
#include "drive/driver.h"
#include "equipment/items/equipment_player.h"
#include "support/accounts/accounts.h"

namespace {

constexpr const char* kWeapons[] = {"biker_bat",          "whip",         "spy_gun",      "dagger",
                                    "flamethrower",       "shuriken",     "soccer_ball",  "bamboo",
                                    "golden_soccer_ball", "marevo_sword", "deepsea_pearl"};

void ArmWith(AccountSetup& account, const std::string& weapon) {
    for (const Shared<EquipmentPlayer>& item : account.inventory.inventoryEquipments) {
        if (item->isUsed == 1 && item->eqId == EquipmentPlayer::kStarterWeaponId) item->eqId = "eq_weapon_" + weapon;
    }
}

const bool registered = [] {
    for (const std::string weapon : kWeapons) {
        DriveAccount("free+" + weapon, [weapon](Driver& driver) {
            PrepareAccount(
                Account::Free, [&driver] { driver.PlayFrames(); },
                [weapon](AccountSetup& account) { ArmWith(account, weapon); });
        });
    }
    return true;
}();

}  // namespace
