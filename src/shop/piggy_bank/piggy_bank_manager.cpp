#include "shop/piggy_bank/piggy_bank_manager.h"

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
    if (playCount >= kRunsToOpen && dayCount != 0) currKill += value;
    Log::Info("AddPiggyKill: " + ToText(currKill));
}

void PiggyBankManager::PiggyCheck() {
    Log::Info(playCount < kRunsToOpen ? "Piggy Play Not Ready: " + ToText(playCount) : "Piggy Play Ready");
}

bool PiggyBankManager::GetNotification() {
    const std::vector<std::string> flags = Split(buyStatus);
    for (std::size_t i = 0; i < piggyPackInfos.size(); ++i) {
        const int bought = i < flags.size() ? TryParseInt(flags[i]).value_or(0) : 0;
        if (piggyPackInfos[i]->packRequire == currKill && bought != 1) return true;
    }
    return false;
}

void PiggyBankManager::SetPiggyLastIndex(int value) {
    Log::Info("Piggy New lastIndex: " + ToText(value));
    lastIndex = value;
}

void PiggyBankManager::SetDefault() {
    dayCount = 0;
    firstDate = 0;
    currKill = 0;
    lastIndex = 0;
    buyStatus = kNothingBought;
}

void PiggyBankManager::SavePiggy() { MissionManager::instance->SaveDataAPI(); }
