// Carries the choice made in the menus into the run. There is one, on the boot object: Find<WorldModeCarrier>().
// A launch writes only the fields that its mode reads; the others keep what the last launch left.
#pragma once

#include "engine/scene/component.h"
#include "stages/progress/stage_status.h"

struct CourageStatus;
struct WorldModeData;

class WorldModeCarrier : public Component {
public:
    Shared<WorldModeData> worldModeDataCarrier;
    Shared<StageStatus> stageStatus = MakeShared<StageStatus>();  // the very entry of MapModeManager's list
    int stageLevel = 0;                                           // scales the enemies and the rewards; from 1
    float extraMultiplier = 0;                                    // on enemy health and damage; 0 is none
    int difficultyIndex = 0;                                      // of the courage test: easy, medium, hard
    Shared<CourageStatus> courageStatus;

    void SetupCourageTestCarrierData(int index, Shared<CourageStatus> stats);

    DESCRIBE(WorldModeCarrier, Component,
             FIELDS(worldModeDataCarrier, stageStatus, stageLevel, extraMultiplier, difficultyIndex))
};
