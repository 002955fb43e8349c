// A stage's progress in the courage test.
#pragma once

#include "engine/data/describe.h"

// One difficulty of one stage.
struct CourageDataOnStages {
    int kill = 0;
    int rewardCount = 0;  // boxes claimed
    int threshold = 0;    // boxes that may be claimed

    DESCRIBE_RECORD(CourageDataOnStages, FIELDS(kill, rewardCount, threshold))
};

struct CourageStatus {
    int stageNumber = 0;  // from 1
    int diffStatus = 0;   // the highest open difficulty
    std::vector<Shared<CourageDataOnStages>> courageDataOnStage;

    DESCRIBE_RECORD(CourageStatus, FIELDS(stageNumber, diffStatus, courageDataOnStage))
};
