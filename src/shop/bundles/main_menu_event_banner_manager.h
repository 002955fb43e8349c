// The menu's banners of a limited event's bundles.
#pragma once

#include "engine/scene/object.h"

struct BannerEventData;

class MainMenuEventBannerManager : public Component {
public:
    double endTime = 0;
    std::vector<Shared<BannerEventData>> activeBannerDatas;

    void GetEventTime();

    DESCRIBE(MainMenuEventBannerManager, Component)
};
