// Shows the menu's arrow while an equipped item can be levelled up.
#pragma once

#include "engine/scene/object.h"

class CheckUpgradeAvailability : public Component {
public:
    void CheckUpgradeAllUsedEquipment();

    DESCRIBE(CheckUpgradeAvailability, Component)
};
