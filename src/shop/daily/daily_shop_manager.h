// The shop's products of the day.
#pragma once

#include "engine/scene/object.h"

class DailyShopManager : public Component {
public:
    void StartLoadDailyShop();
    void ConvertCurrentyFromPlayerInfo();

    DESCRIBE(DailyShopManager, Component)
};
