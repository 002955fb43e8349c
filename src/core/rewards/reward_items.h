// One line of a reward: for showing a claim, and for the tables of offers.
#pragma once

#include <string>

#include "core/global_enum.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"

// The usual picture of a kind; the coin for a value that is no kind.
Sprite RewardIconOf(GlobalEnum::RewardTypes type);

struct RewardItems {
    GlobalEnum::RewardTypes rewardTypes{};
    Sprite rewardIcon;  // leave it out for the kind's usual picture
    int rewardValue = 0;
    std::string rewardId;  // where the kind needs one, such as the frame of a FRAME line

    static RewardItems Of(GlobalEnum::RewardTypes type, int amount) { return {type, RewardIconOf(type), amount, ""}; }
    Sprite Icon() const { return rewardIcon ? rewardIcon : RewardIconOf(rewardTypes); }

    DESCRIBE_RECORD(RewardItems, FIELDS(rewardTypes, rewardIcon, rewardValue, rewardId))
};
