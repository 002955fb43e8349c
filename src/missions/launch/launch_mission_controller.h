// The scene "LaunchMission": seven day tabs, the shown day's cards, and the points bar with its boxes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "missions/mission_info.h"

class AudioPlayer;
class Button;
class DLEventProgressRewardInfo;
class Label;
class LMProgressRewardBox;
class MissionCardLCH;
class Slider;
class TabMenuPanel;

class LaunchMissionController : public Component {
public:
    Ref<AudioPlayer> audioPlayer;
    std::vector<Ref<LMProgressRewardBox>> rewardBoxes;
    std::vector<float> rewardPoint;  // the fill that the bar must exceed for each box
    std::vector<std::string> equipmentIds;
    Ref<Slider> sliderBar;
    Ref<Label> pointsText;
    Ref<DLEventProgressRewardInfo> rewardPopUp;
    Ref<MissionCardLCH> missionPrefab;
    Ref<Object> missionParent;
    Ref<Object> missionLock;  // covers the list on a day that is not open
    Ref<Label> timerRefreshText, timerEndText, timerAvailableText;
    Ref<Button> btnClaimAll;
    std::vector<Ref<TabMenuPanel>> menuPanels;

    void OpenMissionIndex(int index);
    void ClaimAll();
    void CloseMission();

    // ---- For the cards and boxes

    // Marks a mission of the shown day as claimed, and adds its points.
    void ClaimMission(const std::string& id);
    void ClaimBoxes();
    bool IsClaimingAll() const { return fromClaimAll; }

    DESCRIBE(LaunchMissionController, Component,
             FIELDS(audioPlayer, rewardBoxes, rewardPoint, equipmentIds, sliderBar, pointsText, rewardPopUp,
                    missionPrefab, missionParent, missionLock, timerRefreshText, timerEndText, timerAvailableText,
                    btnClaimAll, menuPanels),
             STATE(shownDay, fromClaimAll), ACTIONS(OpenMissionIndex, ClaimAll, CloseMission))

private:
    void OnStart() override;
    void OnFrame() override;
    Routine RefreshWhenSetUp();
    void Refresh();
    void ShowDay(int day);
    void SliderCheck();
    void ClaimAllCheck();
    void GiveReward(const std::vector<MissionRewardInfo>& info);
    Routine FlyClaimAllStars();

    std::vector<Ref<MissionCardLCH>> cards;
    int shownDay = 0;
    bool fromClaimAll = false;
};
