#include "shop/daily/daily_shop_manager.h"

#include "engine/base/log.h"

REGISTER(DailyShopManager)

void DailyShopManager::StartLoadDailyShop() { NotBuiltYet("DailyShopManager::StartLoadDailyShop"); }

void DailyShopManager::ConvertCurrentyFromPlayerInfo() {
    NotBuiltYet("DailyShopManager::ConvertCurrentyFromPlayerInfo");
}
