/*
 * Fills the rows of the missions screen and carries out their buttons. A row keeps a shared quest,
 * and ButtonCheck redraws it from that quest's present state, so it has to run after each change
 * to the quest. Go buttons open the place where the task is done and close the missions screen.
 * Claims change the quest first and then go through the controller, which handles points, payment
 * and the other rows.
 */
#include "missions/board/mission_cards.h"

#include "core/analytics_manager.h"
#include "core/debug_logger.h"
#include "core/rewards/currency_animator.h"
#include "core/rewards/reward_box.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "missions/board/mission_controller.h"

REGISTER(MissionCard)
REGISTER(AchievementCard)

using GlobalEnum::MissionTaskTypes;

void MissionCard::SetCardData(Shared<MissionManager::TrekmoorQuest> data, Ref<MissionController> controller,
                              int ofPeriod) {
    quest = std::move(data);
    missionController = controller;
    period = ofPeriod;
    const MissionInfo& info = *quest->missionInfo;
    missionIcon->SetSprite(info.missionIcon);
    missionFrame->SetSprite(info.missionFrame);
    missionDescriptionText->SetText(quest->missionDesc);
    dailyPointsReward->SetText("+" + ToText(info.missionPoint));
    ButtonCheck();
}

// Only the progress is drawn again; icon, frame and texts don't change after SetCardData.
void MissionCard::ButtonCheck() {
    ShowProgress(quest->missionCurrent, quest->missionInfo->missionTarget, quest->isComplete);
}

void MissionCard::ButtonGoMission() {
    switch (quest->missionInfo->missionTaskTypes) {
        case MissionTaskTypes::Stage:
        case MissionTaskTypes::Energy: StartRun(); break;
        case MissionTaskTypes::Challenge: OpenChallenge(); break;
        case MissionTaskTypes::Buy:
        case MissionTaskTypes::Spend: OpenShop(); break;
        case MissionTaskTypes::Upgrade: Open(SceneName::equipment); break;
        case MissionTaskTypes::Expedition: Open(SceneName::expedition); break;
        case MissionTaskTypes::DailyMission: Open(SceneName::dailyRewards); break;
        default: break;
    }
    // Reached from the default case as well, so a task without a place of its own just closes the
    // missions screen.
    SceneController::instance->CloseScene(SceneName::mission);
}

void MissionCard::ButtonClaimMission() {
    // Keeps a second press, or a press on an unfinished mission, from adding points.
    if (quest->isComplete || !quest->CanClaim()) return;
    const int points = quest->missionInfo->missionPoint;
    const Vec3 buttonPlace = claimButton->Position();
    missionController->AddPoints(period, points);
    // Set before the report below, because that report writes the claimed flags and works out the
    // menu alert from them. Set later, the saved list would still show this mission as unclaimed.
    quest->isComplete = true;
    // A claim is itself progress for missions of the DailyMission type, so it can finish another
    // row. That is why all the rows are checked next, not just this one.
    MissionManager::instance->CheckMissionProgress(MissionTaskTypes::DailyMission, 1);
    missionController->CheckCards();
    // During a claim of the whole list the controller plays one flight of stars for all rows, so
    // the row leaves out its own.
    if (!missionController->IsClaimingAll()) CurrencyAnimator::Instance()->CurrencyAnimMission(buttonPlace, points);
}

void MissionCard::ClaimAllCheck() { missionController->UpdateButtonClaimAll(); }

void AchievementCard::SetCardData(Shared<AchievementManager::TrekmoorAchieve> data, Ref<MissionController> controller) {
    quest = std::move(data);
    missionController = controller;
    achivementTitle->SetText(quest->achievementInfo->achievementTitle);
    achievementNoteText->SetText(quest->achievementInfo->achievementCaption);
    ButtonCheck();
}

// Draws the whole tier, not just the progress, since a claim moves the row on to another reward,
// frame and target.
void AchievementCard::ButtonCheck() {
    const MissionRewardInfo& tier = quest->Tier();
    achievementIcon->SetSprite(tier.rewardSprite);
    achievementFrame->SetSprite(tier.frameSprite);
    achievementRewardCount->SetText(RewardAmountText(tier.rewardValue));
    // The description holds a $value mark instead of a number, and the current target is put in at
    // each check.
    achievementDescriptionText->SetText(
        ReplaceAll(quest->achievementInfo->achievementDesc, "$value", GroupWithSpaces(quest->targetvalue)));
    ShowProgress(quest->currentValue, quest->targetvalue, quest->isComplete);
}

void AchievementCard::ButtonGo() {
    switch (quest->achievementInfo->achievementTaskType) {
        case MissionTaskTypes::Challenge: OpenChallenge(); break;
        case MissionTaskTypes::Buy:
        case MissionTaskTypes::Spend:
        case MissionTaskTypes::Gacha: OpenShop(); break;
        case MissionTaskTypes::Upgrade: Open(SceneName::equipment); break;
        case MissionTaskTypes::Expedition: Open(SceneName::expedition); break;
        case MissionTaskTypes::DailyMission: Open(SceneName::dailyRewards); break;
        default: break;
    }
    SceneController::instance->CloseScene(SceneName::mission);
}

void AchievementCard::ButtonClaim() {
    if (quest->isComplete || !quest->CanClaim()) return;
    // ClaimAll has already moved the row on when it returns, so the payment below must use the
    // returned tier and not ask the quest again.
    const MissionRewardInfo tier = ClaimAll();
    DebugLogger::Log("ACH " + ToText(tier.rewardValue));
    missionController->ClaimAchieveRewards({tier});
    AnalyticsManager::Instance()->EventUnlockAchievement();
}

MissionRewardInfo AchievementCard::ClaimAll() {
    // Copied before the count goes up. With claimCount at 2, the tier for 2 is returned for
    // payment while the row goes on to show the one for 3.
    const MissionRewardInfo reached = quest->Tier();
    quest->SetClaimCount(quest->claimCount + 1);
    ButtonCheck();
    return reached;
}

void AchievementCard::ClaimAllCheck() { missionController->UpdateButtonClaimAll(); }
