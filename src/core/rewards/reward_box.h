// The view of one reward line. Its template is core/rewards/reward_box.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class Label;

class RewardBox : public Component {
public:
    Ref<Image> rewardIcon, rewardFrame;
    Ref<Label> rewardAmount;

    void SetRewardBox(Sprite icon, Sprite frame, std::string amount);

    DESCRIBE(RewardBox, Component, FIELDS(rewardIcon, rewardFrame, rewardAmount))
};

// 999, 12 345, 123.46K, 1.00M.
std::string RewardAmountText(int number);
// Which of the five frames a kind's box has.
int RewardFrameIndex(GlobalEnum::RewardTypes type);
// The first entry stands in for an index outside the list.
Sprite SpriteOrFirst(const std::vector<Sprite>& sprites, int index);
