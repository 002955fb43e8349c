// The level of the stage being played, by which enemies and rewards grow.
#pragma once

#include "engine/scene/object.h"

class WorldModeCarrier;

class StageProgress : public Component {
public:
    Ref<WorldModeCarrier> worldModeCarrier;
    int multiplierStage = 0;

    DESCRIBE(StageProgress, Component, STATE(multiplierStage))

private:
    void OnCreate() override;
};
