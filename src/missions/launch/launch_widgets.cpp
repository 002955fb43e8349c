/*
 * Draws the cards, point boxes and day tabs of the launch missions and passes their taps on. Cards
 * and tabs read progress and claims from LaunchMissionManager::instance, while claims go to the
 * LaunchMissionController that each card and box was handed. A claimed card raises
 * Actions::SetupNotifTabMenuPanel, on which each enabled tab looks up its own day again. Cards,
 * boxes and tabs must be given their data before they are tapped or told to refresh.
 */
#include "missions/launch/launch_widgets.h"

#include "core/actions.h"
#include "core/debug_logger.h"
#include "core/rewards/currency_animator.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/motion/tween.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/hub/main_menu_manager.h"
#include "missions/launch/launch_mission_controller.h"
#include "missions/launch/launch_mission_manager.h"
#include "missions/login/dl_event_progress_reward_info.h"

REGISTER(MissionCardLCH)
REGISTER(LMProgressRewardBox)
REGISTER(TabMenuPanel)

using GlobalEnum::MissionTaskTypes;

// ---- A card

void MissionCardLCH::SetCardData(Shared<MissionInfo> data, bool claimed, Ref<LaunchMissionController> controller) {
    missionInfo = std::move(data);
    isComplete = claimed;
    missionController = controller;
    missionIcon->SetSprite(missionInfo->missionIcon);
    missionFrame->SetSprite(missionInfo->missionFrame);
    missionDescriptionText->SetText(missionInfo->missionTitle);
    dailyPointsReward->SetText("+" + ToText(missionInfo->missionPoint));
    // Comes last: ButtonCheck reads missionInfo and isComplete, which must already be those of the
    // new mission.
    ButtonCheck();
}

void MissionCardLCH::ButtonCheck() {
    // Progress is asked from the manager anew on each call, so calling this again is enough to
    // refresh a card.
    ShowProgress(LaunchMissionManager::instance->ProgressOf(*missionInfo), missionInfo->missionTarget, isComplete);
}

void MissionCardLCH::ButtonClaimMission() {
    if (!GetClaimButtonStatus()) return;
    // Set before the redraw, so the card already shows as claimed when the controller takes over.
    isComplete = true;
    ButtonCheck();
    missionController->ClaimMission(GetMissionCode());
    // While the controller claims all cards in one go, the single card leaves out its own points
    // animation.
    if (!missionController->IsClaimingAll()) {
        CurrencyAnimator::Instance()->CurrencyAnimMission(claimButton->Position(), missionInfo->missionPoint);
    }
    // Raised after ClaimMission, so the tabs judge their dots by what the claim left behind.
    Actions::SetupNotifTabMenuPanel();
}

void MissionCardLCH::ButtonGoMission() {
    switch (missionInfo->missionTaskTypes) {
        case MissionTaskTypes::Stage: StartRun(); break;
        case MissionTaskTypes::Challenge: OpenChallenge(); break;
        case MissionTaskTypes::Spend:
        case MissionTaskTypes::GetEquipment: OpenShop(); break;
        case MissionTaskTypes::Login: Open(SceneName::dailyRewards); break;
        case MissionTaskTypes::Upgrade:
        case MissionTaskTypes::UpCharacter:
        case MissionTaskTypes::UseCharacter:
        case MissionTaskTypes::MergeEquip: Open(SceneName::equipment); break;
        // A task without a screen opens nothing, yet the menu still slides and this screen still
        // closes below.
        default: break;
    }
    Find<MainMenuManager>()->SlideEventMenu();
    SceneController::instance->CloseScene(SceneName::launchMission);
}

// ---- A box

void LMProgressRewardBox::SetIndexNumber(int index, Ref<LaunchMissionController> controller) {
    boxIndex = index;
    missionController = controller;
}

void LMProgressRewardBox::SetPopUpInfo(Ref<DLEventProgressRewardInfo> popUp, const MissionRewardInfo& info) {
    rewardPopUp = popUp;
    rewardInfo = info;
}

void LMProgressRewardBox::SetState(State value) {
    // Stored first, because the getters used below read it.
    state = value;
    rewardIcon->SetSprite(GetHasClaimed() ? claimedBoxSprite : unclaimedBoxSprite);
    // A locked box stays tappable, since its tap shows the reward; only a claimed one is switched
    // off.
    claimButton->SetInteractable(!GetHasClaimed());
    glow->SetActive(CanBeClaimed());
}

// A claimed box matches neither branch, so a tap on it does nothing.
void LMProgressRewardBox::ClaimReward() {
    if (state == State::Locked) {
        DebugLogger::Log("Show reward info in progress box number: " + ToText(boxIndex));
        rewardPopUp->ShowInfoBox({rewardInfo.rewardSprite}, {rewardInfo.rewardValue}, boxIndex);
    } else if (CanBeClaimed()) {
        DebugLogger::Log("Claim reward in progress box number: " + ToText(boxIndex));
        missionController->ClaimBoxes();
    }
}

// ---- A tab

void TabMenuPanel::OnEnable() { Actions::SetupNotifTabMenuPanel.Add(this, &TabMenuPanel::CheckProgressForTabDayNotif); }

// Pairs with OnEnable: a disabled tab hears no refresh.
void TabMenuPanel::OnDisable() { Actions::SetupNotifTabMenuPanel.Remove(this); }

void TabMenuPanel::SetDay(int dayCount, int tabIndex) {
    // dayCount is only printed. The manager is asked by tabIndex, which counts from 0, so the
    // first day's tab needs 0.
    tabDescText->SetText("DAY\n" + ToText(dayCount));
    index = tabIndex;
}

void TabMenuPanel::SetSelected(bool selected) {
    // The width stays at 127 and only the height changes, by 20. The backgrounds swap at once,
    // while size and text glide for half a second.
    constexpr Vec2 kSelectedSize{127, 180}, kUnselectedSize{127, 160};
    constexpr float kSelectedTextY = -25, kUnselectedTextY = -13;
    constexpr float kSeconds = 0.5f;
    selectedBackground->SetActive(selected);
    unselectedBackground->SetActive(!selected);
    Tween::SizeDelta(selectedRect, selected ? kSelectedSize : kUnselectedSize, kSeconds);
    Tween::AnchoredMoveY(textRect, selected ? kSelectedTextY : kUnselectedTextY, kSeconds);
}

void TabMenuPanel::CheckProgressForTabDayNotif() {
    const Ref<LaunchMissionManager> manager = LaunchMissionManager::instance;
    // This loop only logs. The dot depends on HasMissionToClaim alone.
    for (const int flag : manager->ClaimedFlags(index)) DebugLogger::Log("Claimed : " + ToText(flag));
    ShowNotif(manager->HasMissionToClaim(index));
}
