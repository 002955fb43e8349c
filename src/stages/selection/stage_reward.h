// The time-reward boxes below the stage carousel, and their contents.
#pragma once

#include <string>
#include <vector>

#include "core/rewards/reward_items.h"
#include "core/rewards/reward_object.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Animator;
class Image;
class Label;
class StageSelectionManager;
struct WorldModeData;

ENUM(StageRewardRarityType, Common, Epic, Elit, Legendary, Master)

// The tint of a time-reward box, here or on the daily challenge, that the run has not reached.
inline constexpr Color kLockedBoxTint{0.32156864f, 0.32156864f, 0.32156864f, 1};

// One item of a box. Its template is stages/cards/reward_item.
class StageRewardItem : public Component {
public:
    RewardType rewardType{};  // Equipment, Exp, Subs and Costume pay coins
    StageRewardRarityType rarityType{};
    int qty = 0;
    std::vector<Sprite> raritySprite;  // by rarity
    Ref<Image> rewardImage, rarityImage;
    Ref<Label> rewardQty;

    RewardItems Line() const;
    // Credits the items, and shows them in the reward pop-up with its own counters.
    static void CreditAndShow(const std::vector<Ref<StageRewardItem>>& items);

    DESCRIBE(StageRewardItem, Component,
             FIELDS(rewardType, rarityType, qty, raritySprite, rewardImage, rarityImage, rewardQty))

private:
    void OnEnable() override;
};

// A box that opens once a run of the stage has lasted long enough.
class StageReward : public Component {
public:
    enum class State { Locked, Open, Claimed };

    int unlockPercentage = 0;  // of the stage's timer
    int rewardIndex = 0;       // from 1
    std::vector<Ref<StageRewardItem>> rewardBox;
    std::vector<Sprite> rewardIcon;  // closed, opened
    Ref<Image> boxImage;
    Ref<Animator> boxAnimator;
    Ref<Object> glow;
    Ref<Image> pin;  // its mark on the progress bar
    Ref<Label> minuteText;

    void Show(State state);
    // Claims this box and the unclaimed ones before it.
    void ClaimStageReward();
    void AddToRewardClaim();
    void CheckTimeProgressForStageReward(bool isUnlock);
    void CheckTimeProgressForChallengeReward(const WorldModeData& worldModeData);

    // Whole minutes, rounded down: "5 min".
    static std::string SecondsToTimeString(float seconds);
    static float CalculatePercentage(float totalSeconds, float percentage) { return percentage * totalSeconds / 100; }

    DESCRIBE(StageReward, Component,
             FIELDS(unlockPercentage, rewardIndex, rewardBox, rewardIcon, boxImage, boxAnimator, glow, pin, minuteText),
             ACTIONS(ClaimStageReward))

private:
    Ref<StageSelectionManager> Carousel() const;
};
