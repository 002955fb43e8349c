// Carries the choice made in the menus into the run.
#pragma once

#include "engine/scene/object.h"
#include "stages/courage/courage_status.h"
#include "stages/map/stage_status.h"

struct WorldModeData;

class WorldModeCarrier : public Component {
public:
    Shared<WorldModeData> worldModeDataCarrier;
    Shared<StageStatus> stageStatus;  // the very entry of the player's progress
    int stageLevel = 0;               // from 1
    float extraMultiplier = 0;        // on the enemies' health and damage; 0 is none
    int difficultyIndex = 0;          // of the courage test
    Shared<CourageStatus> courageStatus;

    DESCRIBE(WorldModeCarrier, Component,
             STATE(worldModeDataCarrier, stageStatus, stageLevel, extraMultiplier, difficultyIndex, courageStatus))
};
