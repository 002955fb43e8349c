// The menu's banners of a limited event's bundles.
#pragma once

#include "engine/scene/object.h"

class MainMenuEventBannerManager : public Component {
public:
    double endTime = 0;

    void GetEventTime();

    DESCRIBE(MainMenuEventBannerManager, Component)
};
