// A drawn circle with a collider; hidden at first.
#pragma once

#include "engine/scene/object.h"

class AttackRangeIndicator : public Component {
public:
    void ShowIndicator();
    void HideIndicator();
    void SetAttackRange(float range);

    DESCRIBE(AttackRangeIndicator, Component, ACTIONS(ShowIndicator, HideIndicator, SetAttackRange))

private:
    void OnStart() override { HideIndicator(); }
};
