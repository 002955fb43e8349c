// The cards, boxes and day tabs of the launch missions' screen.
#pragma once

#include "missions/mission_info.h"
#include "missions/task_card.h"

class Button;
class DLEventProgressRewardInfo;
class Image;
class LaunchMissionController;

// One mission's card. The buttons, ButtonCheck and GetMissionCode all go through missionInfo, so
// SetCardData has to be called before them.
class MissionCardLCH : public TaskCard {
public:
    Ref<Image> missionFrame, missionIcon;
    Ref<Label> missionDescriptionText, dailyPointsReward;

    void SetCardData(Shared<MissionInfo> data, bool claimed, Ref<LaunchMissionController> controller);
    void ButtonCheck();
    void ButtonClaimMission();
    void ButtonGoMission();
    // Refers into the mission that the card holds, so copy the code if it must outlast the next
    // SetCardData.
    const std::string& GetMissionCode() const { return missionInfo->missionCode; }

    DESCRIBE(MissionCardLCH, TaskCard, FIELDS(missionFrame, missionIcon, missionDescriptionText, dailyPointsReward),
             STATE(isComplete), ACTIONS(ButtonClaimMission, ButtonGoMission))

private:
    Shared<MissionInfo> missionInfo;
    Ref<LaunchMissionController> missionController;
    // Given by SetCardData and set to true by a claim. It is not read back from the manager
    // afterwards.
    bool isComplete = false;  // claimed
};

// A box on the points bar. SetIndexNumber and SetPopUpInfo supply what a tap needs, and the
// SetBoxTo methods then decide what that tap does.
class LMProgressRewardBox : public Component {
public:
    Ref<Image> rewardIcon;
    Sprite unclaimedBoxSprite, claimedBoxSprite;
    Ref<Object> glow;
    Ref<Button> claimButton;

    void SetIndexNumber(int index, Ref<LaunchMissionController> controller);
    void SetPopUpInfo(Ref<DLEventProgressRewardInfo> popUp, const MissionRewardInfo& info);
    void SetBoxToCantBeClaimed() { SetState(State::Locked); }
    void SetBoxToCanBeClaimed() { SetState(State::Claimable); }
    void SetBoxToClaimed() { SetState(State::Claimed); }
    bool CanBeClaimed() const { return state == State::Claimable; }
    bool GetHasClaimed() const { return state == State::Claimed; }
    const MissionRewardInfo& GetRewardInfo() const { return rewardInfo; }

    // The tap: claims every glowing box, or else shows what this one holds.
    void ClaimReward();

    NESTED_ENUM(State, Locked, Claimable, Claimed)

    DESCRIBE(LMProgressRewardBox, Component,
             FIELDS(rewardIcon, unclaimedBoxSprite, claimedBoxSprite, glow, claimButton), STATE(state),
             ACTIONS(ClaimReward))

private:
    // The three SetBoxTo methods all end here, which keeps sprite, button and glow in step with
    // the state.
    void SetState(State value);

    // This start value draws nothing: the look follows only from the first SetState.
    State state = State::Locked;
    int boxIndex = 0;
    // A copy, so later changes to the manager's list do not reach the box until SetPopUpInfo is
    // called again.
    MissionRewardInfo rewardInfo;
    Ref<DLEventProgressRewardInfo> rewardPopUp;
    Ref<LaunchMissionController> missionController;
};

// The tab of one day.
class TabMenuPanel : public Component {
public:
    Ref<Label> tabDescText;
    Ref<Object> selectedBackground, unselectedBackground;
    Ref<Object> newNotif;
    // Selecting a tab animates the height of the first and the vertical place of the second.
    Ref<Object> selectedRect, textRect;

    void SetDay(int dayCount, int tabIndex);
    void SetToSelected() { SetSelected(true); }
    void SetToUnselected() { SetSelected(false); }
    void CheckProgressForTabDayNotif();
    void ShowNotif(bool show) { newNotif->SetActive(show); }

    DESCRIBE(TabMenuPanel, Component,
             FIELDS(tabDescText, selectedBackground, unselectedBackground, newNotif, selectedRect, textRect))

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetSelected(bool selected);

    // The manager's day, counted from 0. Until SetDay is called, the tab answers for the first
    // day.
    int index = 0;
};
