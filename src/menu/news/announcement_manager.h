// Loads the news, and lights the main menu's news mark.
#pragma once

#include "core/singleton.h"

class MainMenuManager;

class AnnouncementManager : public Singleton<AnnouncementManager> {
public:
    void LoadNewsAPI(Ref<MainMenuManager> menu);

    DESCRIBE(AnnouncementManager, Component)
};
