// The shop screen.
#pragma once

#include "engine/scene/object.h"

class ShopManager : public Component {
public:
    bool gachaTutorFinish = false;
    Ref<Object> backBtn, backBtnArrow;

    void SetEnergyInfo(int energy);
    void SetGachaTutorFinish();

    DESCRIBE(ShopManager, Component)
};
