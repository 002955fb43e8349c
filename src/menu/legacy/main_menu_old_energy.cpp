// The energy check from before the recharge went on while the game was closed.
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "menu/hub/main_menu_manager.h"

void MainMenuManager::CheckEnergyTimer() {
    const std::optional<DateTime> due = DateTime::TryParse(Prefs::GetString(ENERGY_SAVE_KEY));
    if (due) currentEnergyRemainingTime = (*due - DateTime::Now()).TotalSeconds();
}

Routine MainMenuManager::CheckingEnergy() {
    CheckEnergyTimer();
    co_await Seconds(0.1f);
    const bool full = currentEnergy >= kFullEnergy;
    energyMaxText->object->SetActive(full);
    if (full) co_return StopCounting();
    StartCounting(currentEnergyRemainingTime > 0 ? currentEnergyRemainingTime : ENERGY_TIMER);
}
