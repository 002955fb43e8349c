#include "shop/screen/shop_manager.h"

#include "engine/base/log.h"

REGISTER(ShopManager)

void ShopManager::SetEnergyInfo(int) { NotBuiltYet("ShopManager::SetEnergyInfo"); }

void ShopManager::SetGachaTutorFinish() { NotBuiltYet("ShopManager::SetGachaTutorFinish"); }
