// The scene "Mission": the daily and weekly lists with their points bars, and the achievements.
//
// A claim changes the managers at once; the bars only catch up, so that nothing depends on an animation's end.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "missions/mission_info.h"

class AchievementCard;
class AudioPlayer;
class Button;
class Image;
class Label;
class MissionBoxReward;
class MissionCard;
class ScrollView;
class Slider;

class MissionController : public Component {
public:
    Ref<AudioPlayer> audioPlayer;
    Ref<AchievementCard> achievementPrefab;
    Ref<MissionCard> missionPrefab;
    std::vector<Ref<Object>> missionParent;  // daily rows, weekly rows, achievement rows, the achievements' panel
    Ref<ScrollView> missionScrollRect;       // of the first two
    std::vector<std::string> equipmentIds;
    Ref<Slider> dailyProgress, weeklyProgress;
    std::vector<Ref<MissionBoxReward>> dailyRewardBox, weeklyRewardBox;
    Ref<Label> headerTitleText, resetTimeText;
    Ref<Button> buttonCheatWeekly;

    // Daily, weekly.
    std::vector<Ref<Object>> progressionParent;
    std::vector<Ref<Label>> pointsText;

    // Daily, weekly, achievements.
    std::vector<Ref<Object>> missionAlert;
    std::vector<Ref<Button>> btnClaimAll;
    std::vector<Ref<Image>> tabMenuButton;
    std::vector<Sprite> tabMenuSprite;  // selected, not selected

    void OpenDaily();
    void OpenWeekly();
    void OpenArchivement();
    void ClaimAllMission(int period);
    void ClaimAllArchie();
    void CloseMission();

    // ---- For the rows and boxes

    void AddPoints(int period, int points);
    bool IsClaimingAll() const { return fromClaimAll; }
    // One claim may finish another mission, so all rows are checked.
    void CheckCards();
    void UpdateButtonClaimAll();
    void AlertIcon();
    // Claims every glowing box of the bar that shows.
    void OpenRewards();
    void ClaimAchieveRewards(const std::vector<MissionRewardInfo>& tiers);

    DESCRIBE(MissionController, Component,
             FIELDS(audioPlayer, achievementPrefab, missionPrefab, missionParent, missionScrollRect, equipmentIds,
                    dailyProgress, weeklyProgress, dailyRewardBox, weeklyRewardBox, headerTitleText, resetTimeText,
                    buttonCheatWeekly, progressionParent, pointsText, missionAlert, btnClaimAll, tabMenuButton,
                    tabMenuSprite),
             STATE(shownPeriod, fromClaimAll),
             ACTIONS(OpenDaily, OpenWeekly, OpenArchivement, ClaimAllMission, ClaimAllArchie, CloseMission))

private:
    void OnStart() override;
    void OnFrame() override;
    Routine FillWhenSetUp();
    void CreateCards();

    void OpenPeriod(int period, const char* title);
    void SelectTab(int tab, const char* title);
    void EnablePanel(int tab);
    void EnableProgress(int tab);
    bool HasRowToClaim(int tab) const;

    void ShowFill(int period, float fill);
    void GrowBar(int period);
    Routine SlideAnim(int period);
    void RewardCheck(int period);
    const std::vector<Ref<MissionBoxReward>>& BoxesOf(int period) const;
    Ref<Slider> BarOf(int period) const;

    std::array<std::vector<Ref<MissionCard>>, 2> missionCards;  // daily, weekly
    std::vector<Ref<AchievementCard>> achievementCards;
    std::array<Tween, 2> barGrowth;
    int shownPeriod = 0;  // the achievements' tab leaves it as it was
    bool fromClaimAll = false;
};
