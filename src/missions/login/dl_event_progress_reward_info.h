// The pop-up that tells what a box on an event's bar holds. Its template is missions/widgets/reward_info.
#pragma once

#include <vector>

#include "core/global_enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Image;
class Label;

// One line of a reward.
class DLEventRewardPanel : public Component {
public:
    Ref<Image> rewardIcon;
    Ref<Label> rewardCount;
    Ref<Object> glow;

    // Also activates the line.
    void SetReward(Sprite icon, int count);
    // Only gems glow.
    void CheckGlow(GlobalEnum::RewardTypes types);

    DESCRIBE(DLEventRewardPanel, Component, FIELDS(rewardIcon, rewardCount, glow))
};

class DLEventProgressRewardInfo : public Component {
public:
    std::vector<Ref<DLEventRewardPanel>> rewards;
    std::vector<float> xPos;  // the panel's anchored x for each box
    Ref<Object> rectPanel;

    void ShowInfoBox(const std::vector<Sprite>& icons, const std::vector<int>& counts, int rewardIndex);
    void CloseInfoBox();
    void ResetReward();

    DESCRIBE(DLEventProgressRewardInfo, Component, FIELDS(rewards, xPos, rectPanel), ACTIONS(CloseInfoBox))
};
