// One of the five bonuses of a piece of equipment.
#pragma once

#include "engine/scene/component.h"

class EquipmentPassiveSkill : public Component {
public:
    bool isActiveDuringBattle = false;  // earned by kills in a run, and so never applied on equipping

    virtual void ApplySkill() = 0;
    virtual void RemoveSkill() = 0;

    DESCRIBE(EquipmentPassiveSkill, Component, FIELDS(isActiveDuringBattle))
};
