#include "menu/news/announcement_manager.h"

#include "engine/base/log.h"

REGISTER(AnnouncementManager)

void AnnouncementManager::LoadNewsAPI(Ref<MainMenuManager>) { NotBuiltYet("AnnouncementManager::LoadNewsAPI"); }
