// Coins and gems at the top of the courage test, and of the reward pop-up during its claims.
#pragma once

#include "engine/scene/object.h"

class Label;

class CTHeaderCurrency : public Component {
public:
    Ref<Label> coinText, diamondText;

    void UpdateData();
    // 999, 15K, 2.50M.
    static std::string SetNumber(int number);

    DESCRIBE(CTHeaderCurrency, Component, FIELDS(coinText, diamondText))

private:
    void OnStart() override { UpdateData(); }
};
