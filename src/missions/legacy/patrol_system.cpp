/*
 * Adds coins at a fixed interval up to a cap and stores the moment of the next addition in Prefs.
 * The start compares that moment with the present to credit what fell due in between. After that
 * the frames count down, and both adding and taking coins save the state.
 */
#include "missions/legacy/patrol_system.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"

REGISTER(PatrolSystem)

namespace {

constexpr char RESOURCE_SAVE_KEY[] = "RechargeResourceTimer";
constexpr char kTakenCoinsKey[] = "PlayerCoins";
constexpr int kEnoughToSkipFirstTimer = 100;  // coins

void StoreNextAddition(double seconds) {
    // Kept as a point in time, not as seconds left, so the wait goes on while the game is closed.
    Prefs::SetString(RESOURCE_SAVE_KEY, DateTime::Now().AddSeconds(seconds).ToText());
}

}  // namespace

void PatrolSystem::CalculateRemainingTime() {
    const std::optional<DateTime> next = DateTime::TryParse(Prefs::GetString(RESOURCE_SAVE_KEY));
    if (!next) {
        if (currentCoins < kEnoughToSkipFirstTimer) Schedule(patrolInterval);
        return;
    }
    const double overdue = (DateTime::Now() - *next).TotalSeconds();
    // A negative value means the addition is still ahead; with the sign turned it is the time
    // left.
    if (overdue < 0) return Schedule(-overdue);

    // The stored moment itself counts as one addition, hence the rounding up. With 3600 seconds
    // and 5000 coins, 5400 seconds overdue make two additions, 10000 coins, and the next is due in
    // 1800.
    const double total = std::ceil(overdue / patrolInterval) * maxCoinsPerHour + currentCoins;
    // Capped while still a double, so a very long absence cannot overflow the int.
    currentCoins = static_cast<int>(std::min<double>(maxTotalCoins, total));
    isMaxCoinsReached = currentCoins >= maxTotalCoins;
    if (!isMaxCoinsReached) Schedule(patrolInterval - std::fmod(overdue, patrolInterval));
}

void PatrolSystem::Schedule(double seconds) {
    currentResourceRemainingTime = seconds;
    StoreNextAddition(seconds);
    isMaxCoinsReached = false;
}

void PatrolSystem::OnFrame() {
    if (Input::KeyPressed(Key::Space)) TakeAllCoins();
    // A full store stops the countdown until TakeAllCoins clears the flag.
    if (isMaxCoinsReached) return;
    countdownTimer -= Time::Delta();
    if (countdownTimer > 0) return;
    countdownTimer = patrolInterval;
    // The last addition is cut to the room left: at 118000 of 120000 it adds 2000.
    AddCoins(std::min(maxCoinsPerHour, maxTotalCoins - currentCoins));
}

void PatrolSystem::AddCoins(int amount) {
    currentCoins += amount;
    Log::Info(fmt::format("{} coins added. Total coins: {}", amount, currentCoins));
    if (currentCoins >= maxTotalCoins) {
        isMaxCoinsReached = true;
        Log::Info("Maximum total coins reached!");
    }
    SaveData();
}

void PatrolSystem::TakeAllCoins() {
    // Adds to what was taken before, and must run before currentCoins is emptied.
    Prefs::SetInt(kTakenCoinsKey, Prefs::GetInt(kTakenCoinsKey) + currentCoins);
    currentCoins = 0;
    isMaxCoinsReached = false;
    SaveData();
}

void PatrolSystem::SaveData() const {
    Prefs::SetFloat("CountdownTimer", countdownTimer);
    Prefs::SetInt("Coins", currentCoins);
    Prefs::SetInt("IsMaxCoinsReached", isMaxCoinsReached ? 1 : 0);
    StoreNextAddition(countdownTimer);
    Prefs::Save();
}
