// Shows the menu's arrow while the next level of an equipped item can be paid for, even if that item is at its cap.
#pragma once

#include "engine/scene/object.h"

class CheckUpgradeAvailability : public Component {
public:
    Ref<Object> notifArrow;

    void CheckUpgradeAllUsedEquipment();

    DESCRIBE(CheckUpgradeAvailability, Component, FIELDS(notifArrow))

private:
    void OnStart() override { CheckUpgradeAllUsedEquipment(); }
};
