// Coins and gems at the top of the courage test.
#pragma once

#include "engine/scene/object.h"

class CTHeaderCurrency : public Component {
public:
    void UpdateData();

    DESCRIBE(CTHeaderCurrency, Component)
};
