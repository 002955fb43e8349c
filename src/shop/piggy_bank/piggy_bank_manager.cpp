/*
 * Holds the piggy bank's progress and decides what counts towards it. Runs are counted up to five,
 * and after that kills add up while a pack's period is running. The screen moves the index and
 * dates, and saving goes through MissionManager.
 */
#include "shop/piggy_bank/piggy_bank_manager.h"

#include "engine/base/counts.h"
#include "engine/base/log.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "missions/board/mission_manager.h"

REGISTER(PiggyBankManager)

void PiggyBankManager::AddPiggyPlayCount() {
    if (playCount < kRunsToOpen) ++playCount;
}

void PiggyBankManager::AddPiggyKill(int value) {
    Log::Info("AddPiggyKill: " + ToText(value) + " - " + ToText(playCount) + " - " + ToText(dayCount));
    // Kills made before the fifth run, or while no period has begun, are dropped.
    if (playCount >= kRunsToOpen && dayCount != 0) currKill = Counts::Add(currKill, value);
    Log::Info("AddPiggyKill: " + ToText(currKill));
}

void PiggyBankManager::PiggyCheck() {
    Log::Info(playCount < kRunsToOpen ? "Piggy Play Not Ready: " + ToText(playCount) : "Piggy Play Ready");
}

// The pack on sale, once its kills are reached: kills come a run at a time, and seldom land on the number itself.
bool PiggyBankManager::GetNotification() {
    if (playCount < kRunsToOpen || lastIndex < 0 || lastIndex >= std::ssize(piggyPackInfos)) return false;
    const std::vector<std::string> flags = Split(buyStatus);
    const auto live = static_cast<std::size_t>(lastIndex);
    // A missing or unreadable flag counts as not bought.
    const int bought = live < flags.size() ? TryParseInt(flags[live]).value_or(0) : 0;
    return currKill >= piggyPackInfos[live]->packRequire && bought != 1;
}

void PiggyBankManager::SetPiggyLastIndex(int value) {
    Log::Info("Piggy New lastIndex: " + ToText(value));
    lastIndex = value;
}

// playCount is left alone, so a reset does not lock the screen again.
void PiggyBankManager::SetDefault() {
    dayCount = 0;
    firstDate = 0;
    currKill = 0;
    lastIndex = 0;
    buyStatus = kNothingBought;
}

void PiggyBankManager::SavePiggy() { MissionManager::instance->SaveDataAPI(); }
