// The boxes of the cumulative login days, beside the seven-day calendar: every second day counted pays a reward.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "core/rewards/reward_object.h"
#include "engine/scene/object.h"

class Button;
class DailyRewardPrefab;
class Image;
class Label;

ENUM(CumulativeRewardType, Currency, GachaCurrency, Equiptment, EquiptmentScroll)
ENUM(ScrollType, Weapon, Acc, Armor)

struct CumulativeItemType {
    Sprite itemReward, borderReward;
    int amount = 0;
    CumulativeRewardType cumulativeReward{};
    GlobalEnum::CurrencyType currencyType{};
    GlobalEnum::GachaCurrencyType gachaCurrencyType{};
    RarityReward gachaRarity{};
    ScrollType scrollType{};

    DESCRIBE_RECORD(CumulativeItemType, FIELDS(itemReward, borderReward, amount, cumulativeReward, currencyType,
                                               gachaCurrencyType, gachaRarity, scrollType))
};

// What one even day pays.
struct CumulativeRewardsItem {
    std::vector<CumulativeItemType> cumulativeItemTypeList;

    DESCRIBE_RECORD(CumulativeRewardsItem, FIELDS(cumulativeItemTypeList))
};

// One box on the bar.
class CumulativeRewardItemHandler : public Component {
public:
    Ref<Button> claimButton;
    Ref<Label> daysText;  // also the box's day
    Ref<Object> claimedObj;
    Sprite closedBox, openedBox;
    Ref<Image> boxImage;
    Ref<Object> glow;
    float squeezeScale = 0.8f, animationDuration = 0.5f;

    void Setup(int days, bool offered);
    void SetClaimed(int days);
    void OnReadyToClaimed();
    void OnClaimed();
    void OnNotReadyToClaim();
    void ClearAction();
    int Day() const;

    DESCRIBE(CumulativeRewardItemHandler, Component,
             FIELDS(claimButton, daysText, claimedObj, closedBox, openedBox, boxImage, glow, squeezeScale,
                    animationDuration),
             ACTIONS(ClaimBox))

private:
    void ClaimBox();

    Vec3 originalScale{1, 1, 1};
    bool offered = false;
    bool remembered = false;
};

class CumulativeRewardsManager : public Component {
public:
    static constexpr int kBlock = 10;  // days of the bar

    std::vector<std::string> equipmentIds;
    int daysRewardInterval = 2;
    Ref<Image> rewardsSlider;                                             // filled by days within the block
    std::vector<Shared<CumulativeRewardsItem>> cumulativeRewardItemList;  // entry n pays day 2n + 2
    std::vector<Ref<CumulativeRewardItemHandler>> cumulativeRewardItemHandlersList;
    Ref<Label> dayText;
    Ref<Object> PanelRewards, PanelRewardsContent, ContentRewards;
    Ref<DailyRewardPrefab> rewardPrefab;

    void CheckDays();
    void GiveRewards();
    void DropRewards(const std::string& value, Sprite icon);
    // The bar's days, and the boxes that may be claimed, for `cumulative` days counted and the last day paid.
    static int BarValue(int cumulative, int claimed);
    static bool IsOffered(int label, int cumulative, int claimed);

    DESCRIBE(CumulativeRewardsManager, Component,
             FIELDS(equipmentIds, daysRewardInterval, rewardsSlider, cumulativeRewardItemList,
                    cumulativeRewardItemHandlersList, dayText, PanelRewards, PanelRewardsContent, ContentRewards,
                    rewardPrefab),
             STATE(daysCumulative, daysClaimed))

private:
    void CheckReward();
    void Pay(const CumulativeItemType& item);

    int daysCumulative = 0, daysClaimed = 0;
};
