// Points where the hero last walked, which is where its weapon aims.
#pragma once

#include "engine/scene/object.h"

class PlayerMovement;

class RotatingObjectBasedOnPlayerRotation : public Component {
public:
    Ref<PlayerMovement> playerMove;

    DESCRIBE(RotatingObjectBasedOnPlayerRotation, Component, FIELDS(playerMove))

private:
    void OnFrame() override;
};
