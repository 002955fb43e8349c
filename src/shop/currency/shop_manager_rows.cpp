// The shop's rows of gems, keys, coins and energy.
#include "engine/base/log.h"
#include "shop/screen/shop_manager.h"

void ShopManager::SetProductGems() { NotBuiltYet("ShopManager::SetProductGems"); }

void ShopManager::SetProductKeys() { NotBuiltYet("ShopManager::SetProductKeys"); }

void ShopManager::SetProductCoins() { NotBuiltYet("ShopManager::SetProductCoins"); }

void ShopManager::SetProductEnergy() { NotBuiltYet("ShopManager::SetProductEnergy"); }
