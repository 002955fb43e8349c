// Energy recharges by a point every five minutes. Between visits of the menu only the next point's due time is kept.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "engine/base/clock.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "menu/hub/main_menu_manager.h"
#include "shop/screen/shop_manager.h"

namespace {

constexpr const char* kFullText = "MAX";
// Frames stand still while the application is suspended. A countdown that lags more than this catches up.
constexpr double kLongestLag = 5;  // seconds

}  // namespace

void MainMenuManager::CheckEnergy() {
    const std::optional<DateTime> due = DateTime::TryParse(Prefs::GetString(ENERGY_SAVE_KEY));
    if (due) {
        const double remaining = (*due - DateTime::Now()).TotalSeconds();
        // A point is never further away than its own time: one that seems so was stored before the clock went back.
        return remaining > 0 ? StartCounting(std::min(remaining, ENERGY_TIMER)) : CatchUpEnergy(-remaining);
    }

    DebugLogger::Log("Player doesn't have save key");
    if (currentEnergy >= kFullEnergy) return;
    DebugLogger::Log("Current Energy below max amount, start recharging");
    StartCounting();
    DebugLogger::Log("Save energy time: " + Prefs::GetString(ENERGY_SAVE_KEY));
    DebugLogger::Log(fmt::format("Current energy remaining: {}", currentEnergyRemainingTime));
}

void MainMenuManager::CatchUpEnergy(double secondsOverdue) {
    const int before = PlayerInfo::instance->GetEnergy();
    const double recharged = std::min<double>(before + std::ceil(secondsOverdue / ENERGY_TIMER), kFullEnergy);
    StoreEnergy(std::max(before, static_cast<int>(recharged)));
    if (currentEnergy >= kFullEnergy) return StopCounting();
    StartCounting(ENERGY_TIMER - std::fmod(secondsOverdue, ENERGY_TIMER));
}

void MainMenuManager::CountEnergy() {
    const double overdue = (DateTime::Now() - nextEnergyDue).TotalSeconds();
    if (overdue > kLongestLag) return CatchUpEnergy(overdue);
    if (currentEnergyRemainingTime <= 0) return AddOneEnergy();
    currentEnergyRemainingTime -= Time::Delta();
    energyMaxText->SetText(currentEnergy < kFullEnergy ? TimerFormat() : kFullText);
}

void MainMenuManager::AddOneEnergy() {
    AddEnergy();
    if (currentEnergy >= kFullEnergy) return StopCounting();
    StartCounting();
}

void MainMenuManager::AddEnergy() {
    StoreEnergy(PlayerInfo::instance->GetEnergy() + 1);
    if (const Ref<ShopManager> shop = Find<ShopManager>()) shop->SetEnergyInfo(currentEnergy);
}

void MainMenuManager::StartCounting(double secondsToNextPoint) {
    nextEnergyDue = DateTime::Now().AddSeconds(secondsToNextPoint);
    Prefs::SetString(ENERGY_SAVE_KEY, nextEnergyDue.ToText());
    currentEnergyRemainingTime = secondsToNextPoint;
    isCountingEnergy = true;
}

void MainMenuManager::StopCounting() {
    energyMaxText->SetText(kFullText);
    isCountingEnergy = false;
}

void MainMenuManager::StoreEnergy(int energy) {
    currentEnergy = energy;
    PlayerInfo::instance->SetEnergy(energy);
    // A count far above full, as a gift can leave it, is shortened as the coins and gems beside it are.
    energyText->SetText(fmt::format("{}/{}", SetNumber(energy), kFullEnergy));
}

std::string MainMenuManager::TimerFormat() const {
    const TimeSpan remaining = TimeSpan::FromSeconds(std::max(currentEnergyRemainingTime, 0.0));
    return fmt::format("{:02}:{:02}", remaining.Minutes(), remaining.Seconds());
}
