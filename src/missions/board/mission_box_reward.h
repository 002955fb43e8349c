// The milestone boxes along the daily and weekly points bars.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "missions/mission_info.h"

class Animator;
class Image;
class Label;
class MissionController;

// The speech balloon that tells what a box holds.
class RewardBaloonPopUp : public Component {
public:
    std::vector<Ref<Object>> rewardObjects;
    std::vector<Ref<Image>> rewardIcons;
    std::vector<Ref<Label>> rewardCounts;

    void SetUpReward(const std::vector<Sprite>& icons, const std::vector<int>& counts);
    void ResetReward();

    DESCRIBE(RewardBaloonPopUp, Component, FIELDS(rewardObjects, rewardIcons, rewardCounts))
};

// Locked, then glowing, then opened.
class MissionBoxReward : public Component {
public:
    Ref<Object> glow;
    Ref<Image> icon;  // has the button
    Ref<Animator> iconAnim;
    Ref<Label> numberText;
    Sprite openSprite;
    Ref<RewardBaloonPopUp> rewardBaloon;

    void Bind(Ref<MissionController> controller, const MissionRewardInfo& reward, int points);
    void SetGlow(bool value);
    void HasClaimed();
    bool GetClaimStatus() const { return glow->IsActiveSelf(); }
    const MissionRewardInfo& GetRewardData() const { return rewardInfo; }

    // The tap: claims every glowing box of the bar, or else shows what this one holds.
    void ClaimReward();

    DESCRIBE(MissionBoxReward, Component, FIELDS(glow, icon, iconAnim, numberText, openSprite, rewardBaloon),
             STATE(onRewardView), ACTIONS(ClaimReward))

private:
    void ShowRewardDetail();
    void SetOnRewardView(bool open);

    MissionRewardInfo rewardInfo;
    Ref<MissionController> missionController;
    bool onRewardView = false;  // the balloon is open
};
