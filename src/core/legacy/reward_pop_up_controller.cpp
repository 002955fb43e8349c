/*
 * Shows the claim held by RewardManager as a row of boxes, one every half second, then reveals the
 * close button. An empty claim closes the scene at once. Sprites come from the lists set on the
 * component.
 */
#include "core/legacy/reward_pop_up_controller.h"

#include "core/audio/audio_manager.h"
#include "core/rewards/reward_manager.h"
#include "core/scene_names.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"

REGISTER(RewardPopUpController)

Routine RewardPopUpController::SetStandardPopUpReward() {
    PlayEffect("SFXReward");
    Tween::Scale(popUpRewardStandard, 1, 0.25f).SetEase(Ease::OutBack);
    const Ref<RewardManager> claim = RewardManager::Instance();
    if (claim->rewards.empty()) {
        CloseScene();
        co_return;
    }
    standardRewards.clear();
    // The size is read afresh on each pass, since the routine sleeps between boxes. Three rewards
    // take 1.5 seconds before the button's delay starts.
    for (std::size_t i = 0; i < claim->rewards.size(); ++i) {
        const GlobalEnum::RewardTypes kind = claim->rewards[i];
        standardRewards.push_back(Instantiate(rewardBoxPrefab, rewardGroupParent));
        standardRewards.back()->SetRewardBox(GetRewardIcon(static_cast<int>(kind)), GetRewardFrame(kind),
                                             SetNumber(claim->rewardAmount.at(i)));
        PlayEffect("SFXRewardPop");
        co_await Seconds(0.5f);
    }
    After(1, [this] { ShowTapToCloseButton(); });
}

void RewardPopUpController::CloseScene() { Scenes::Close(SceneName::rewardPopUp); }

Sprite RewardPopUpController::GetRewardFrame(GlobalEnum::RewardTypes type) const {
    constexpr int kPlainFrame = 2;
    // Revival tokens skip RewardFrameIndex and take entry 2, so rewardFrame needs at least three
    // sprites or `at` throws.
    return rewardFrame.at(type == GlobalEnum::RewardTypes::REVIVALTOKEN ? kPlainFrame : RewardFrameIndex(type));
}
