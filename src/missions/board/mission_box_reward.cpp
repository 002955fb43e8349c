/*
 * Runs the reward boxes of a points bar and the balloon that names their contents. The controller
 * binds a box to its reward and points, then marks it glowing, dark or claimed. The glow object is
 * itself the claim state: a tap on a glowing box goes to the controller for payment, a tap on
 * another opens or closes its balloon.
 */
#include "missions/board/mission_box_reward.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "missions/board/mission_controller.h"

REGISTER(RewardBaloonPopUp)
REGISTER(MissionBoxReward)

namespace {

constexpr float kBalloonScale = 0.7f;
constexpr float kBalloonSeconds = 0.5f;

}  // namespace

void RewardBaloonPopUp::SetUpReward(const std::vector<Sprite>& icons, const std::vector<int>& counts) {
    ResetReward();
    // Slots are filled from the front and the rest stay hidden. More icons than slots, or fewer
    // counts than icons, throws from at().
    for (std::size_t i = 0; i < icons.size(); ++i) {
        rewardIcons.at(i)->SetSprite(icons[i]);
        rewardCounts.at(i)->SetText(counts.at(i));
        rewardObjects.at(i)->SetActive(true);
    }
}

void RewardBaloonPopUp::ResetReward() {
    for (const Ref<Object> slot : rewardObjects) slot->SetActive(false);
}

void MissionBoxReward::Bind(Ref<MissionController> controller, const MissionRewardInfo& reward, int points) {
    missionController = controller;
    rewardInfo = reward;
    numberText->SetText(points);
    onRewardView = false;
    // A tween still running would go on scaling the balloon after the reset to 0, so it is killed
    // first. Binding again therefore also closes an open balloon.
    Tween::KillAll(rewardBaloon->object);
    rewardBaloon->object->SetScale(0);
    rewardBaloon->object->SetActive(true);
}

void MissionBoxReward::SetGlow(bool value) {
    // GetClaimStatus reads this flag back, so switching the glow also decides whether a tap
    // claims.
    glow->SetActive(value);
    // A disabled animator holds its pose, which should be the upright one.
    if (!value) iconAnim->Restart("Idle");
    iconAnim->SetEnabled(value);
}

void MissionBoxReward::HasClaimed() {
    SetGlow(false);
    icon->SetSprite(openSprite);
    icon->object->Get<Button>()->SetInteractable(false);
}

void MissionBoxReward::ClaimReward() {
    if (!missionController) return;
    if (GetClaimStatus()) {
        missionController->OpenRewards();
    } else {
        ShowRewardDetail();
    }
}

void MissionBoxReward::ShowRewardDetail() {
    // Read before the loop, which closes this box's balloon too. Without it a second tap would
    // open the balloon again instead of leaving it closed.
    const bool wasOpen = onRewardView;
    for (const Ref<MissionBoxReward> box : FindAll<MissionBoxReward>()) {
        if (box->onRewardView) box->SetOnRewardView(false);
    }
    if (wasOpen) return;
    rewardBaloon->SetUpReward({rewardInfo.rewardSprite}, {rewardInfo.rewardValue});
    SetOnRewardView(true);
}

void MissionBoxReward::SetOnRewardView(bool open) {
    onRewardView = open;
    Tween::Scale(rewardBaloon->object, open ? kBalloonScale : 0, kBalloonSeconds);
}
