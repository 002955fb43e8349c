// Small visual aids around the hero.
#pragma once

#include "engine/scene/object.h"

class PlayerMovement;

// Points where the hero last walked, which is where its weapon aims.
class RotatingObjectBasedOnPlayerRotation : public Component {
public:
    Ref<PlayerMovement> playerMove;

    DESCRIBE(RotatingObjectBasedOnPlayerRotation, Component, FIELDS(playerMove))

private:
    void OnFrame() override;
};

// A drawn circle with a collider; hidden at first.
class AttackRangeIndicator : public Component {
public:
    void ShowIndicator();
    void HideIndicator();
    void SetAttackRange(float range);

    DESCRIBE(AttackRangeIndicator, Component, ACTIONS(ShowIndicator, HideIndicator, SetAttackRange))

private:
    void OnStart() override { HideIndicator(); }
};
