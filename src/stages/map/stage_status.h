// The player's progress on one stage, in normal and in extreme play.
#pragma once

#include "engine/data/describe.h"

struct StageStatus {
    int stageNumber = 0;  // from 1
    int kill = 0;
    int status = 0;       // 0 locked, 1 new, 2 seen, 3 cleared
    int rewardCount = 0;  // boxes claimed
    int threshold = 0;    // boxes that may be claimed
    int exMode_Kill = 0;
    int exMode_Status = 0;
    int exMode_RewardCount = 0;
    int exMode_Threshold = 0;

    DESCRIBE_RECORD(StageStatus, FIELDS(stageNumber, kill, status, rewardCount, threshold, exMode_Kill, exMode_Status,
                                        exMode_RewardCount, exMode_Threshold))
};
