// The rows of the missions screen.
#pragma once

#include "missions/board/achievement_manager.h"
#include "missions/board/mission_manager.h"
#include "missions/task_card.h"

class Image;
class MissionController;

// A daily or weekly row. SetCardData must come before the other calls, which use the quest without
// testing for null.
class MissionCard : public TaskCard {
public:
    Ref<Image> missionFrame, missionIcon;
    Ref<Label> missionDescriptionText, dailyPointsReward;

    void SetCardData(Shared<MissionManager::TrekmoorQuest> data, Ref<MissionController> controller, int ofPeriod);
    void ButtonCheck();
    void ButtonGoMission();
    void ButtonClaimMission();
    void ClaimAllCheck();

    DESCRIBE(MissionCard, TaskCard, FIELDS(missionFrame, missionIcon, missionDescriptionText, dailyPointsReward),
             STATE(quest), ACTIONS(ButtonGoMission, ButtonClaimMission, ClaimAllCheck))

private:
    // The same object as in the manager's list, so reported progress shows at the next ButtonCheck
    // without being copied here.
    Shared<MissionManager::TrekmoorQuest> quest;
    Ref<MissionController> missionController;
    // Tells the controller which bar a claim's points go to.
    int period = MissionManager::kDaily;
};

// An achievement's row. It stays in use from tier to tier, where a mission is claimed once.
class AchievementCard : public TaskCard {
public:
    Ref<Label> achivementTitle;
    Ref<Image> achievementFrame, achievementIcon;
    Ref<Label> achievementDescriptionText, achievementNoteText, achievementRewardCount;

    void SetCardData(Shared<AchievementManager::TrekmoorAchieve> data, Ref<MissionController> controller);
    void ButtonCheck();
    void ButtonGo();
    // Claims and pays this row's tier at once, while ClaimAll leaves the payment to its caller so
    // that several tiers can be paid together.
    void ButtonClaim();
    // Moves on to the next tier, and returns the one to pay.
    MissionRewardInfo ClaimAll();
    void ClaimAllCheck();

    DESCRIBE(AchievementCard, TaskCard,
             FIELDS(achivementTitle, achievementFrame, achievementIcon, achievementDescriptionText, achievementNoteText,
                    achievementRewardCount),
             STATE(quest), ACTIONS(ButtonGo, ButtonClaim, ClaimAllCheck))

private:
    Shared<AchievementManager::TrekmoorAchieve> quest;
    Ref<MissionController> missionController;
};
