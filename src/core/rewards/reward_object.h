// A reward card of the result panel, which credits itself. Its template is core/rewards/reward_object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class Label;

ENUM(RewardType, Coins, Gems, SilverKey, GoldKey, Energy, Essense, WeaponScroll, ArmorScroll, AccScroll, Equipment, Exp,
     Subs, SkillGem, Costume)
ENUM(RarityReward, Common, Epic, Elit, Legendary, Master)

// The reward service's kind for the currencies and scrolls, Coins to AccScroll. The other kinds are for each screen to
// name, since each credits them in its own way.
std::optional<GlobalEnum::RewardTypes> CurrencyKindOf(RewardType type);

class RewardObject : public Component {
public:
    RarityReward rarityReward{};
    RewardType rewardType{};
    std::vector<Sprite> bgSprite;      // by RarityReward
    std::vector<Sprite> rewardSprite;  // by RewardType
    Ref<Image> bgImage, rewardImage;
    Ref<Label> amountText;
    float rewardAmount = 0;

    void SetupRewardData();
    // Leaves the background as it is.
    void SetupRewardData2();
    // Credits the amount. Exp, Subs, SkillGem and Costume are only shown, and so is Equipment outside the tutorial.
    void GetReward() { Credit(rewardType, rewardAmount); }
    static void Credit(RewardType type, float amount);
    // Credits it once more, and counts the label up to twice the amount.
    void DoubleReward();

    DESCRIBE(RewardObject, Component,
             FIELDS(rarityReward, rewardType, bgSprite, rewardSprite, bgImage, rewardImage, amountText, rewardAmount))

private:
    Routine AnimateCounter(float start, float end, float duration);
    void ShowAmount(const std::string& amount);
    std::string Counted(float amount) const;
};
