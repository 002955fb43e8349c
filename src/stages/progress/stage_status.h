// The player's progress on one stage, and the two files that hold it.
#pragma once

#include <string>
#include <vector>

#include "engine/data/describe.h"

struct StageStatus {
    // The values of `status` and `exMode_Status`. A new stage is open, but the carousel has not shown it yet.
    static constexpr int kLocked = 0, kNew = 1, kSeen = 2, kCleared = 3;

    int stageNumber = 0;  // from 1
    int kill = 0;         // of the latest recorded clear
    int status = 0;
    int rewardCount = 0;  // time-reward boxes claimed
    int threshold = 0;    // time milestones reached in the latest run, 0 to 3
    int exMode_Kill = 0, exMode_Status = 0, exMode_RewardCount = 0, exMode_Threshold = 0;

    DESCRIBE_RECORD(StageStatus, FIELDS(stageNumber, kill, status, rewardCount, threshold, exMode_Kill, exMode_Status,
                                        exMode_RewardCount, exMode_Threshold))
};

struct StageStatusListJSON {
    std::vector<Shared<StageStatus>> stageStatus;

    DESCRIBE_RECORD(StageStatusListJSON, FIELDS(stageStatus))
};

struct StageThresholdJSON {
    std::string stageThreshold, ex_stageThreshold;

    DESCRIBE_RECORD(StageThresholdJSON, FIELDS(stageThreshold, ex_stageThreshold))
};
