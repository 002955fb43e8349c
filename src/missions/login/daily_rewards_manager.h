// The scene "DailyRewards": a card for each of seven login days, and beside it the boxes of the cumulative login
// days. Both keep their counts in the login slots of the shared mission record.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "core/rewards/reward_object.h"
#include "engine/scene/object.h"

class Button;
class CumulativeRewardsManager;
class DailyRewardsManager;
class Image;
class Label;
class MainMenuManager;

struct DailyLoginRewardData {
    GlobalEnum::RewardTypes type{};
    Sprite icon;
    float quantity = 0;  // used as a whole number

    DESCRIBE_RECORD(DailyLoginRewardData, FIELDS(type, icon, quantity))
};

// One day of the seven.
struct DailyItem {
    std::vector<DailyLoginRewardData> rewardList;

    DESCRIBE_RECORD(DailyItem, FIELDS(rewardList))
};

// A tile of the drop panels.
class DailyRewardPrefab : public Component {
public:
    Ref<Label> _valueText;
    Ref<Image> _iconImage;

    void SetDailyValue(const std::string& text, Sprite picture);

    DESCRIBE(DailyRewardPrefab, Component, FIELDS(_valueText, _iconImage))
};

// One day card.
class DailyItemHandler : public Component {
public:
    // Ids that an EQUIPMENT reward picks from at random, once per piece.
    std::vector<std::string> equipmentIds;
    std::vector<Sprite> scrollIcon;  // accessory, armor and weapon scroll
    // Set by Setup, as are the manager, prefab and parent below; GetItem reads it, so Setup must
    // run before the button is wired.
    Shared<DailyItem> dailyItem;
    Ref<Button> rewardButton;
    // completed marks a claimed card and current the one that is due.
    Ref<Object> completed, current;
    std::vector<Ref<Image>> imagesList;
    // Runs parallel to imagesList but may be shorter.
    std::vector<Ref<Label>> amountTextList;
    Ref<Label> titleText;
    Ref<DailyRewardsManager> dailyRewardsManager;
    Ref<DailyRewardPrefab> rewardPrefab;
    Ref<Object> rewardParent;
    // Keeps OnReadyToClaimed and OnNotReadyToClaim from changing the picture and the completed
    // mark; OnClaimed changes them regardless.
    bool isLargeBox = false;
    Ref<Image> boxImage;
    Sprite greenBox, blueBox;
    Ref<Object> nextDayLabel;
    float squeezeScale = 0.8f, animationDuration = 0.5f;

    void Setup(Shared<DailyItem> day, Ref<DailyRewardsManager> manager, int num);
    void SetButton();
    void GetItemButton();
    void OnReadyToClaimed();
    void OnClaimed();
    void OnNotReadyToClaim();
    void SetNextDayLabel(bool shown);
    void DropRewards(const std::string& value, Sprite icon);

    DESCRIBE(DailyItemHandler, Component,
             FIELDS(equipmentIds, scrollIcon, rewardButton, completed, current, imagesList, amountTextList, titleText,
                    isLargeBox, boxImage, greenBox, blueBox, nextDayLabel, squeezeScale, animationDuration))

private:
    void GetItem();
    void PlayLoopedSqueezeAnimation(int i);

    Vec3 originalScale{1, 1, 1};
};

// Does the day arithmetic and writes the results to the login slots, while the cards handle their
// own looks and pay out the rewards.
class DailyRewardsManager : public Component {
public:
    Ref<Object> panelPopupTransform;
    Ref<Object> panelPopupRewards, panelPopupRewardsContent, rewardsParent;
    Ref<DailyRewardPrefab> rewardsPrefab;
    Ref<CumulativeRewardsManager> cumulativeRewardsManager;
    // Matched with the handlers by index. Its size also sets the length of a round, after which
    // the calendar starts over.
    std::vector<Shared<DailyItem>> dailyItemList;
    std::vector<Ref<DailyItemHandler>> dailyItemHandlerList;
    std::vector<Sprite> scrollIconList;

    Routine CheckRewards();
    void RewardClaimed();
    void ResetDailyReward();
    void CloseDailyPanel();
    void CloseRewardPanel();

    Ref<DailyRewardPrefab> GetRewardsPrefab() const { return rewardsPrefab; }
    Ref<Object> GetRewardsParent() const { return rewardsParent; }
    // A card without icons of its own copies this list: accessory, armor, weapon.
    const std::vector<Sprite>& GetScrollIcon() const { return scrollIconList; }
    int DayCounter() const { return dayCounter; }

    DESCRIBE(DailyRewardsManager, Component,
             FIELDS(panelPopupTransform, panelPopupRewards, panelPopupRewardsContent, rewardsParent, rewardsPrefab,
                    cumulativeRewardsManager, dailyItemList, dailyItemHandlerList, scrollIconList),
             STATE(firstDate, dayCounter, rewardClaimed, serverTimeNow), ACTIONS(CloseDailyPanel, CloseRewardPanel))

private:
    void OnStart() override;
    Routine SetUp();
    Routine CloseDaily();
    Routine CloseReward();

    // rewardClaimed is a number of cards and dayCounter an index: with three cards claimed and the
    // fourth due, both are 3. On the day of a claim, a reopened calendar has dayCounter one lower.
    // Times are Unix seconds, with 0 for none.
    int firstDate = 0, dayCounter = 0, rewardClaimed = 0, serverTimeNow = 0;
    Ref<MainMenuManager> mainMenuManager;
    // Set by the first CloseDaily and never cleared, so later calls return at once.
    bool closing = false;
};
