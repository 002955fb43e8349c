// What the courage test's boxes hold, by stage number: a stage takes the last tier that starts at or before it.
#pragma once

#include <vector>

#include "core/rewards/reward_object.h"
#include "engine/data/describe.h"
#include "stages/selection/stage_reward.h"

struct CourageBoxItem {
    RewardType rewardType{};
    StageRewardRarityType rarityType{};
    int qty = 0;

    DESCRIBE_RECORD(CourageBoxItem, FIELDS(rewardType, rarityType, qty))
};

struct CourageBox {
    std::vector<CourageBoxItem> items;

    DESCRIBE_RECORD(CourageBox, FIELDS(items))
};

// The three boxes of one difficulty.
struct CourageTrack {
    std::vector<CourageBox> boxes;

    DESCRIBE_RECORD(CourageTrack, FIELDS(boxes))
};

struct CourageRewardTier {
    int fromStage = 1;
    std::vector<CourageTrack> difficulties;  // Easy, Medium, Hard

    DESCRIBE_RECORD(CourageRewardTier, FIELDS(fromStage, difficulties))

    // The tier of that stage, or none when every tier starts later.
    static const CourageRewardTier* Of(const std::vector<Shared<CourageRewardTier>>& tiers, int stageNumber);
};
