// A plainer way to show RewardManager's claim. The game shows its claims with PopUpController.
#pragma once

#include <string>
#include <vector>

#include "core/rewards/reward_box.h"
#include "engine/scene/object.h"

// SetStandardPopUpReward drives the whole show and reveals tapToCloseButton at its end; CloseScene
// then ends it.
class RewardPopUpController : public Component {
public:
    // GetRewardIcon indexes rewardIcons by the reward type's integer value, so their order must
    // follow the enum. Frames are chosen by RewardFrameIndex instead, and several types may share
    // one.
    std::vector<Sprite> rewardIcons, rewardFrame;
    Ref<RewardBox> rewardBoxPrefab;
    Ref<Object> rewardGroupParent, popUpRewardStandard, tapToCloseButton;
    // Emptied and refilled by a run that has rewards to show.
    std::vector<Ref<RewardBox>> standardRewards;

    Routine SetStandardPopUpReward();
    void ShowTapToCloseButton() { tapToCloseButton->SetActive(true); }
    void CloseScene();
    Sprite GetRewardIcon(int rewardIndex) const { return SpriteOrFirst(rewardIcons, rewardIndex); }
    Sprite GetRewardFrame(GlobalEnum::RewardTypes type) const;
    static std::string SetNumber(int number) { return RewardAmountText(number); }

    DESCRIBE(RewardPopUpController, Component,
             FIELDS(rewardIcons, rewardFrame, rewardBoxPrefab, rewardGroupParent, popUpRewardStandard,
                    tapToCloseButton),
             STATE(standardRewards), ACTIONS(SetStandardPopUpReward, ShowTapToCloseButton, CloseScene))
};
