/*
 * Shows one day of the launch event at a time and passes the player's claims to
 * LaunchMissionManager, which owns the record. ShowDay rebuilds the cards from the manager's open
 * missions and claimed flags. ClaimMission then changes the record and brings the bar up to date,
 * which may open boxes for ClaimBoxes to collect. ClaimMission itself changes the record only in
 * memory; CloseMission and GiveReward write it to the file.
 */
#include "missions/launch/launch_mission_controller.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_player.h"
#include "core/rewards/currency_animator.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/text/numbers.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "missions/countdown_text.h"
#include "missions/launch/launch_mission_manager.h"
#include "missions/launch/launch_widgets.h"
#include "missions/login/dl_event_progress_reward_info.h"
#include "missions/mission_rewards.h"

REGISTER(LaunchMissionController)

namespace {

constexpr int kEventDays = 14;  // as the countdown tells it; nothing closes then
constexpr int kClaimAllStars = 15;

std::string EndText(const LaunchMissionManager::LaunchMissionData& data) {
    // Counted between the two stored dates, not up to the device's present time. With 3 days
    // between them, 14 - 3 = 11 goes to the countdown; from 14 on the text is fixed.
    const int daysPlayed = (DateTime::FromUnix(data.lastDate) - DateTime::FromUnix(data.firstDate)).Days();
    if (daysPlayed >= kEventDays) return "Extra time!";
    return "Event end In: " + CountdownText(TimeUntilMidnight(kEventDays - daysPlayed));
}

// Days open only at a start of the game, and only when the server told the time.
std::string AvailableText(const LaunchMissionManager::LaunchMissionData& data, int day) {
    // The day is counted from 0 and opens at a midnight: if the event began on the 10th, day 2 is
    // due as the 12th begins.
    const TimeSpan left = DateTime::FromUnix(data.firstDate).Date().AddDays(day) - DateTime::Now();
    if (left <= TimeSpan()) return "Restart the game online\nto open this day";
    return "Available in\n" + CountdownText(left);
}

}  // namespace

void LaunchMissionController::OnStart() {
    const Ref<LaunchMissionManager> manager = LaunchMissionManager::instance;
    rewardPopUp->CloseInfoBox();
    for (int i = 0; i < std::ssize(menuPanels); ++i) menuPanels[i]->SetDay(i + 1, i);
    for (int i = 0; i < std::ssize(rewardBoxes); ++i) {
        rewardBoxes[i]->SetIndexNumber(i, this);
        rewardBoxes[i]->SetPopUpInfo(rewardPopUp, manager->GetMissionRewards().at(i));
        // SliderCheck only moves boxes on to claimable or claimed and never back, so this starting
        // state has to be set before Refresh.
        rewardBoxes[i]->SetBoxToCantBeClaimed();
    }
    Refresh();
    // If the manager's time check is still running, the days may not be open yet, so everything is
    // drawn again afterwards. The wait also ends when the server gives no time.
    if (!manager->IsSetUp()) Start(RefreshWhenSetUp());
}

Routine LaunchMissionController::RefreshWhenSetUp() {
    co_await Until([] { return LaunchMissionManager::instance->IsSetUp(); });
    Refresh();
}

void LaunchMissionController::Refresh() {
    ShowDay(shownDay);
    SliderCheck();
    for (const Ref<TabMenuPanel> tab : menuPanels) tab->CheckProgressForTabDayNotif();
}

void LaunchMissionController::OnFrame() {
    const auto& data = LaunchMissionManager::instance->GetMissionData();
    timerRefreshText->SetText("Refresh in: " + CountdownText(TimeUntilMidnight()));
    timerEndText->SetText(EndText(data));
    timerAvailableText->SetText(AvailableText(data, shownDay));
}

void LaunchMissionController::CloseMission() {
    LaunchMissionManager::instance->SaveData();
    audioPlayer->PlaySFX("SFXClose");
    SceneController::instance->CloseScene(SceneName::launchMission);
}

// ---- Days and their cards

void LaunchMissionController::OpenMissionIndex(int index) {
    ShowDay(index);
    audioPlayer->PlaySFX("SFXButton");
}

void LaunchMissionController::ShowDay(int day) {
    shownDay = day;
    // The objects and the references to them go together, so no later loop reaches a destroyed
    // card.
    missionParent->DestroyChildren();
    cards.clear();
    const LaunchMissionManager::Missions missions = LaunchMissionManager::instance->OpenMissionsOf(day);
    const std::vector<int> claimed = LaunchMissionManager::instance->ClaimedFlags(day);
    for (std::size_t i = 0; i < missions.size(); ++i) {
        cards.push_back(Instantiate(missionPrefab, missionParent));
        cards.back()->object->SetName(missions[i]->missionCode);
        cards.back()->SetCardData(missions[i], claimed.at(i) == 1, this);
    }
    // Again, because a claimed card is only last once all are there.
    for (const Ref<MissionCardLCH> card : cards) card->ButtonCheck();
    // A day's list is either complete or empty, and empty means that the day is not open.
    missionLock->SetActive(missions.empty());

    for (const Ref<TabMenuPanel> tab : menuPanels) tab->SetToUnselected();
    menuPanels.at(day)->SetToSelected();
    // Comes after the cards' ButtonCheck, because it reads the state of their claim buttons. With
    // no cards the button is disabled.
    ClaimAllCheck();
}

void LaunchMissionController::ClaimAllCheck() {
    btnClaimAll->SetInteractable(
        std::ranges::any_of(cards, [](const auto& card) { return card->GetClaimButtonStatus(); }));
}

void LaunchMissionController::ClaimMission(const std::string& id) {
    const Ref<LaunchMissionManager> manager = LaunchMissionManager::instance;
    const LaunchMissionManager::Missions missions = manager->OpenMissionsOf(shownDay);
    const auto mission = std::ranges::find_if(missions, [&id](const auto& each) { return each->missionCode == id; });
    if (mission == missions.end()) return;

    std::vector<int> claimed = manager->ClaimedFlags(shownDay);
    // The flags follow the order of the day's missions, so claiming the third one sets flag 2.
    // Reordering a day's missions would attach stored claims to the wrong ones.
    claimed.at(mission - missions.begin()) = 1;
    manager->SetMissionClaimed(shownDay, JoinNumbers(claimed));
    // The bar is kept as a fraction: a mission worth a tenth of the full points passes 0.1.
    manager->SetMissionProgress(static_cast<float>((*mission)->missionPoint) / LaunchMissionManager::kFullBarPoints);
    SliderCheck();
    ClaimAllCheck();
}

void LaunchMissionController::ClaimAll() {
    audioPlayer->PlaySFX("SFXButton");
    // Raised before the cards are asked to claim, so that IsClaimingAll already holds during their
    // calls. FlyClaimAllStars lowers it after 0.25 + 0.5 = 0.75 seconds.
    fromClaimAll = true;
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) (*card)->ButtonClaimMission();
    Start(FlyClaimAllStars());
}

Routine LaunchMissionController::FlyClaimAllStars() {
    co_await Seconds(0.25f);
    // The number of stars is fixed, however many missions were claimed.
    CurrencyAnimator::Instance()->CurrencyAnimMission(btnClaimAll->object->Position(), kClaimAllStars);
    co_await Seconds(0.5f);
    fromClaimAll = false;
}

// ---- The bar and its boxes

void LaunchMissionController::SliderCheck() {
    const auto& data = LaunchMissionManager::instance->GetMissionData();
    sliderBar->SetValue(data.missionProgress);
    // Rounded, because a product a hair under 30 would otherwise be cut to 29.
    pointsText->SetText(static_cast<int>(std::lround(data.missionProgress * LaunchMissionManager::kFullBarPoints)));
    for (int i = 0; i < std::ssize(rewardBoxes); ++i) {
        // rewardClaim is a count, so boxes are taken to be claimed from the first on: 2 means
        // boxes 0 and 1. A later box opens only above its point, not on it.
        if (i < data.rewardClaim) {
            rewardBoxes[i]->SetBoxToClaimed();
        } else if (data.missionProgress > rewardPoint.at(i)) {
            rewardBoxes[i]->SetBoxToCanBeClaimed();
        }
    }
}

void LaunchMissionController::ClaimBoxes() {
    rewardPopUp->CloseInfoBox();
    std::vector<MissionRewardInfo> rewards;
    for (const Ref<LMProgressRewardBox> box : rewardBoxes) {
        // One call collects every open box. Marking each as claimed at once leaves nothing for a
        // second call to collect.
        if (!box->CanBeClaimed()) continue;
        rewards.push_back(box->GetRewardInfo());
        box->SetBoxToClaimed();
    }
    GiveReward(rewards);
}

void LaunchMissionController::GiveReward(const std::vector<MissionRewardInfo>& info) {
    // Written now, or quitting on this screen would bring the boxes back.
    LaunchMissionManager::instance->SetRewardClaim(static_cast<int>(info.size()));
    LaunchMissionManager::instance->SaveData();
    GrantBoxRewards(info, equipmentIds);
}
