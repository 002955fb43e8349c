#include "shop/subscription/monthly_sub_manager.h"

#include "engine/base/log.h"

REGISTER(MonthlySubManager)

void MonthlySubManager::OnCreate() {
    if (!instance) instance = this;
}

void MonthlySubManager::LoadSubData() { NotBuiltYet("MonthlySubManager::LoadSubData"); }

float MonthlySubManager::GetSubscribeData(SubscriptionPerks) {
    NotBuiltYet("MonthlySubManager::GetSubscribeData");
    return 0;
}

void MonthlySubManager::SubsFromMailbox(const std::string&) { NotBuiltYet("MonthlySubManager::SubsFromMailbox"); }
