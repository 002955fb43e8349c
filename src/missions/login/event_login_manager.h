// The scene "DailyLoginEvent": thirty days of a login event whose state is the server's, one card a day, and a box
// for every fifth day claimed.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "core/rewards/reward_items.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Button;
class DLEventProgressRewardInfo;
class DLEventRewardPanel;
class EventLoginManager;
class Image;
class Label;

// The rewards of one day or one box, in three lists kept in step.
struct DLEventRewardData {
    std::vector<GlobalEnum::RewardTypes> rewardTypes;
    std::vector<int> rewardCount;
    std::vector<Sprite> rewardSprite;

    DESCRIBE_RECORD(DLEventRewardData, FIELDS(rewardTypes, rewardCount, rewardSprite))
};

// One day card.
class DLEventRewardBox : public Component {
public:
    Ref<Label> dayCountText;
    std::vector<Ref<DLEventRewardPanel>> rewards;
    Ref<Image> cardBackground;
    Sprite currentCardBackground, nextCardBackground, claimedCardBackground;
    Ref<Object> checkMark, glow;
    Ref<Button> claimButton;
    int boxIndex = 0;
    Ref<EventLoginManager> manager;
    std::string cardDay;

    void SetUpCard(const std::vector<Sprite>& icons, const std::vector<int>& counts, int day, int index,
                   Ref<EventLoginManager> eventLoginManager, const std::vector<GlobalEnum::RewardTypes>& rewardTypes);
    void SetCardToCurrent();
    void SetCardToDefault();
    void SetCardClaimed();
    void ClaimReward();

    DESCRIBE(DLEventRewardBox, Component,
             FIELDS(dayCountText, rewards, cardBackground, currentCardBackground, nextCardBackground,
                    claimedCardBackground, checkMark, glow, claimButton),
             STATE(boxIndex, cardDay), ACTIONS(ClaimReward))
};

// One streak box.
class ProgressRewardBox : public Component {
public:
    Ref<Image> rewardIcon;
    Sprite unclaimedBoxSprite, claimedBoxSprite;
    Ref<Object> glow;
    Ref<Button> claimButton;
    int boxIndex = 0;
    bool canShowInfo = true;
    Ref<EventLoginManager> manager;

    void SetBoxToCantBeClaimed();
    void SetBoxToCanBeClaimed();
    void SetBoxToClaimed();
    void SetIndexNumber(int index, Ref<EventLoginManager> loginManager);
    void ClaimReward();
    bool IsClaimable() const;

    DESCRIBE(ProgressRewardBox, Component, FIELDS(rewardIcon, unclaimedBoxSprite, claimedBoxSprite, glow, claimButton),
             STATE(boxIndex, canShowInfo), ACTIONS(ClaimReward))
};

class EventLoginManager : public Component {
public:
    static constexpr double SECONDS_IN_A_DAY = 86400;

    std::vector<Ref<DLEventRewardBox>> rewardBoxes;
    std::vector<Ref<ProgressRewardBox>> progressRewardBoxes;
    std::vector<Shared<DLEventRewardData>> rewardDatas, streakRewardDatas;
    std::vector<Ref<Label>> tabGroupTexts;
    std::vector<Ref<Button>> tabGroupButtons;
    Ref<Label> nextRewardText, currentDayText;
    Ref<Object> streakSlider;
    Ref<DLEventProgressRewardInfo> progressRewardInfo;
    Ref<Object> loadingPanel, loginPanel;
    Ref<Object> pavoSticker, veskSticker;
    std::string eventLoadUrl = "event/general_load/", eventSaveUrl = "event/general_save/";
    std::string eventCode = "HALLOWEEN2024";
    int maxLoginCount = 30, maxRewardStreak = 30, dayIncreased = 5;
    float maxSliderHeight = 550;

    Routine GetTimeNow();
    Routine LoadEventInfo();
    Routine SaveEventInfo();
    void SetUpDailyLoginEvent();
    // Claimed and claimable looks of the streak boxes, by the flags and the days claimed.
    void MarkStreakBoxes();
    void SetSlider();
    void UpdateTime();
    static std::string TimerFormat(double currentTimer);
    void ClaimRewardNormal(int index);
    void GiveReward(const std::vector<RewardItems>& listData, const std::vector<int>& value);
    void ClaimRewardStreak(int index);
    void ShowProgressRewardInfo(int index);
    static int GetStartingIndex(int currentIndex, int increment, int totalNumber);
    void CloseScene();

    DESCRIBE(EventLoginManager, Component,
             FIELDS(rewardBoxes, progressRewardBoxes, rewardDatas, streakRewardDatas, tabGroupTexts, tabGroupButtons,
                    nextRewardText, currentDayText, streakSlider, progressRewardInfo, loadingPanel, loginPanel,
                    pavoSticker, veskSticker, eventCode, maxLoginCount, maxRewardStreak, dayIncreased, maxSliderHeight),
             STATE(currentTime, eventName, eventStatus, eventTimeRemaining, loginStreak, claimStatus, dayCount,
                   nextDailyRewardTime, isValidTime, loginStreakStatus),
             ACTIONS(CloseScene))

private:
    void OnStart() override;
    void OnFrame() override;
    void StartLoad();
    // A claim that the server has not taken yet is kept on the device, so that the next opening does not offer it
    // again; it is sent once more when the server's state is seen to lag behind it.
    std::string UnsentState() const;
    void CatchUpWithUnsent();

    double currentTime = 0;
    std::string eventName, eventStatus;
    double eventTimeRemaining = 0;
    double eventEnd = 0;  // Unix seconds, as the server counts them
    std::string loginStreak, claimStatus;
    int dayCount = 0;
    double nextDailyRewardTime = 0;
    bool isValidTime = false;
    std::string bundle;
    std::vector<int> loginStreakStatus;
    RoutineHandle loading;
};
