/*
 * Fills and moves a small pop-up that lists a box's rewards. ShowInfoBox resets the lines, fills
 * those it needs and grows the panel at the box's position; CloseInfoBox shrinks it and empties it
 * half a second later.
 */
#include "missions/login/dl_event_progress_reward_info.h"

#include "core/rewards/reward_box.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(DLEventRewardPanel)
REGISTER(DLEventProgressRewardInfo)

namespace {

constexpr float kScaleSeconds = 0.5f;

}  // namespace

void DLEventRewardPanel::SetReward(Sprite icon, int count) {
    rewardIcon->SetSprite(icon);
    rewardCount->SetText(RewardAmountText(count));
    object->SetActive(true);
}

void DLEventRewardPanel::CheckGlow(GlobalEnum::RewardTypes types) {
    glow->SetActive(types == GlobalEnum::RewardTypes::DIAMOND);
}

void DLEventProgressRewardInfo::ShowInfoBox(const std::vector<Sprite>& icons, const std::vector<int>& counts,
                                            int rewardIndex) {
    // A close that is still under way would empty the panel again.
    CancelDelayedCalls();
    ResetReward();
    // Lines past the last icon stay hidden from the reset; more icons than lines, or fewer counts
    // than icons, makes at() throw.
    for (std::size_t i = 0; i < icons.size(); ++i) rewards.at(i)->SetReward(icons[i], counts.at(i));
    rectPanel->SetAnchoredPosition({xPos.at(rewardIndex), rectPanel->AnchoredPosition().y});
    Tween::Scale(rectPanel, 1, kScaleSeconds).SetEase(Ease::OutBounce);
}

void DLEventProgressRewardInfo::CloseInfoBox() {
    Tween::Scale(rectPanel, 0, kScaleSeconds).SetEase(Ease::InBounce);
    // Waits for the shrinking to end, so the lines stay visible until the panel is gone.
    After(kScaleSeconds, [this] { ResetReward(); });
}

void DLEventProgressRewardInfo::ResetReward() {
    for (const Ref<DLEventRewardPanel> line : rewards) line->object->SetActive(false);
}
