#include "shop/piggy_bank/piggy_bank_manager.h"

#include "engine/base/log.h"

REGISTER(PiggyBankManager)

void PiggyBankManager::AddPiggyPlayCount() { NotBuiltYet("PiggyBankManager::AddPiggyPlayCount"); }

void PiggyBankManager::AddPiggyKill(int) { NotBuiltYet("PiggyBankManager::AddPiggyKill"); }

void PiggyBankManager::PiggyCheck() { NotBuiltYet("PiggyBankManager::PiggyCheck"); }

bool PiggyBankManager::GetNotification() {
    NotBuiltYet("PiggyBankManager::GetNotification");
    return {};
}
