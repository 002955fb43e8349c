#include "shop/bundles/main_menu_event_banner_manager.h"

#include "engine/base/log.h"

REGISTER(MainMenuEventBannerManager)

void MainMenuEventBannerManager::GetEventTime() { NotBuiltYet("MainMenuEventBannerManager::GetEventTime"); }
