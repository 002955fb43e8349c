#include "shop/growth_fund/growth_fund_manager.h"

#include "engine/base/log.h"

REGISTER(GrowthFundManager)

void GrowthFundManager::OnCreate() {
    if (!instance) instance = this;
}

bool GrowthFundManager::GetNotification() {
    NotBuiltYet("GrowthFundManager::GetNotification");
    return {};
}
