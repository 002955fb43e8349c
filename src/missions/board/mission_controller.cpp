/*
 * Runs the missions screen: it builds the rows once the manager is set up, switches tabs and
 * carries claims to the managers. A row's claim arrives through AddPoints, which sets the new
 * total before the bar moves; when the bar has grown, RewardCheck lights the boxes reached. A tap
 * on a glowing box returns through OpenRewards, which marks, saves and pays. Badges and claim-all
 * buttons are worked out from what rows and boxes show, so these have to be refreshed first.
 */
#include "missions/board/mission_controller.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_player.h"
#include "core/rewards/currency_animator.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "menu/hub/main_menu_manager.h"
#include "missions/board/mission_box_reward.h"
#include "missions/board/mission_cards.h"
#include "missions/countdown_text.h"
#include "missions/mission_rewards.h"
#include "missions/stored_list.h"

REGISTER(MissionController)

namespace {

// The first two tabs have the numbers of their periods.
constexpr int kDaily = MissionManager::kDaily, kWeekly = MissionManager::kWeekly, kAchievements = 2;
constexpr int kPeriods[] = {kDaily, kWeekly};
constexpr int kTabs[] = {kDaily, kWeekly, kAchievements};
// An index into missionParent alone. It is no tab, so it must stay out of kTabs, whose values also
// index the buttons and badges.
constexpr int kAchievementsPanel = 3;
constexpr Vec2 kSelectedTabSize{315, 125}, kTabSize{315, 96};

constexpr int kPointsPerBox = 20;
constexpr int kClaimAllStars = 15;
constexpr float kStarFlightSeconds = 0.25f;
constexpr float kBarSeconds = 0.75f;

}  // namespace

// ---- Opening and closing

void MissionController::OnStart() {
    // There are no rows yet, so this turns the claim-all buttons off until the fill is done.
    UpdateButtonClaimAll();
    OpenDaily();
    Start(FillWhenSetUp());
}

// Waits frame by frame for the manager, then builds rows before bars and boxes, because
// RewardCheck ends in AlertIcon, which looks at both. The bars are set without growth here.
Routine MissionController::FillWhenSetUp() {
    const Ref<MissionManager> manager = MissionManager::instance;
    while (!manager->IsSetUp()) co_await NextFrame();

    CreateCards();
    for (const int period : kPeriods) {
        ShowFill(period, manager->GetMissionRewardProgress(period));
        RewardCheck(period);
    }
    UpdateButtonClaimAll();
    manager->SaveDataAPI();
    // Added after the rows exist, since AlertIcon reads them.
    AchievementManager::instance->progressSaved.Add(this, &MissionController::AlertIcon);
    buttonCheatWeekly->clicked.Add(this, [this] { AddPoints(kWeekly, MissionManager::kFullBarPoints); });
}

// Appends to the card lists without clearing them, so a second call would double every row.
void MissionController::CreateCards() {
    for (const int period : kPeriods) {
        for (const auto& quest : MissionManager::instance->GetMission(period)) {
            const Ref<MissionCard> card = Instantiate(missionPrefab, missionParent.at(period));
            card->object->SetName(quest->missionInfo->missionCode);
            card->SetCardData(quest, this, period);
            missionCards.at(period).push_back(card);
        }
    }
    for (const auto& achievement : AchievementManager::instance->GetAchievement()) {
        const Ref<AchievementCard> card = Instantiate(achievementPrefab, missionParent.at(kAchievements));
        card->object->SetName(achievement->achievementInfo->achievementCode);
        card->SetCardData(achievement, this);
        achievementCards.push_back(card);
    }
    CheckCards();
}

void MissionController::OnFrame() {
    // On the achievements tab shownPeriod keeps the last period, but the text is hidden there.
    const TimeSpan left = shownPeriod == kDaily ? TimeUntilMidnight() : TimeUntilNextWeek();
    resetTimeText->SetText("Next Reset in: " + CountdownText(left));
}

void MissionController::CloseMission() {
    MissionManager::instance->SaveDataAPI();
    // The main menu may not be loaded, in which case there is no notification to update.
    if (const auto menu = Find<MainMenuManager>()) menu->UpdateMainMenuNotif();
    audioPlayer->PlaySFX("SFXClose");
    SceneController::instance->CloseScene(SceneName::mission);
}

// ---- Tabs

void MissionController::OpenDaily() { OpenPeriod(kDaily, "DAILY MISSIONS"); }

void MissionController::OpenWeekly() { OpenPeriod(kWeekly, "WEEKLY MISSIONS"); }

void MissionController::OpenArchivement() { SelectTab(kAchievements, "ACHIEVEMENTS"); }

void MissionController::OpenPeriod(int period, const char* title) {
    shownPeriod = period;
    SelectTab(period, title);
    // Stopped before the content changes, so that a glide begun in one list doesn't carry on in
    // the other.
    missionScrollRect->StopMovement();
    missionScrollRect->content = missionParent.at(period);
    // OnStart opens the daily tab before the manager may be ready. The boxes are then left to
    // FillWhenSetUp, which checks both periods.
    if (MissionManager::instance->IsSetUp()) RewardCheck(period);
}

void MissionController::SelectTab(int tab, const char* title) {
    headerTitleText->SetText(title);
    for (const int each : kTabs) {
        const bool selected = each == tab;
        btnClaimAll.at(each)->object->SetActive(selected);
        tabMenuButton.at(each)->SetSprite(tabMenuSprite.at(selected ? 0 : 1));
        tabMenuButton.at(each)->object->SetSizeDelta(selected ? kSelectedTabSize : kTabSize);
    }
    EnablePanel(tab);
    EnableProgress(tab);
    UpdateButtonClaimAll();
}

// Achievements need two objects on, their rows and their panel, and have the missions' scroll view
// off.
void MissionController::EnablePanel(int tab) {
    for (const int each : kTabs) missionParent.at(each)->SetActive(each == tab);
    missionParent.at(kAchievementsPanel)->SetActive(tab == kAchievements);
    missionScrollRect->object->SetActive(tab != kAchievements);
}

void MissionController::EnableProgress(int tab) {
    // The achievements tab matches neither period, so both bars go off.
    for (const int period : kPeriods) progressionParent.at(period)->SetActive(period == tab);
    resetTimeText->object->SetActive(tab != kAchievements);
}

// ---- Rows

void MissionController::CheckCards() {
    for (const auto& cards : missionCards) {
        for (const Ref<MissionCard> card : cards) card->ButtonCheck();
    }
    for (const Ref<AchievementCard> card : achievementCards) card->ButtonCheck();
    // Comes after the rows, whose claim buttons decide the badges.
    AlertIcon();
}

// Asks the cards, not the quests, so a changed quest counts only after its card's ButtonCheck.
bool MissionController::HasRowToClaim(int tab) const {
    const auto showsClaim = [](const auto& card) { return card->GetClaimButtonStatus(); };
    if (tab == kAchievements) return std::ranges::any_of(achievementCards, showsClaim);
    return std::ranges::any_of(missionCards.at(tab), showsClaim);
}

void MissionController::UpdateButtonClaimAll() {
    for (const int tab : kTabs) btnClaimAll.at(tab)->SetInteractable(HasRowToClaim(tab));
}

// A tab's badge is on for a row to claim or, on the daily and weekly tabs, for a glowing box.
// Boxes of a bar that isn't showing count too.
void MissionController::AlertIcon() {
    const auto glows = [](const auto& box) { return box->GetClaimStatus(); };
    for (const int tab : kTabs) {
        const bool hasBox = tab != kAchievements && std::ranges::any_of(BoxesOf(tab), glows);
        missionAlert.at(tab)->SetActive(hasBox || HasRowToClaim(tab));
    }
}

void MissionController::ClaimAllMission(int period) {
    // The flag stays up until the stars have flown, so another press in that time does nothing.
    if (fromClaimAll || !HasRowToClaim(period)) return;
    fromClaimAll = true;
    for (const Ref<MissionCard> card : missionCards.at(period)) {
        // Asked at each row's turn, because a claim can finish another mission. If claiming the
        // second row finishes the fifth, the fifth is claimed in this same pass; a first row
        // finished that way waits for the next press.
        if (card->GetClaimButtonStatus()) card->ButtonClaimMission();
    }
    Start(SlideAnim(period));
}

void MissionController::ClaimAllArchie() {
    std::vector<MissionRewardInfo> tiers;
    // ClaimAll moves each row on at once, so the tiers are gathered here and must all be passed on
    // for payment.
    for (const Ref<AchievementCard> card : achievementCards) {
        if (card->GetClaimButtonStatus()) tiers.push_back(card->ClaimAll());
    }
    if (tiers.empty()) return;
    ClaimAchieveRewards(tiers);
    // One tier each a press: an achievement whose progress reaches its next tier too can be claimed again, and the
    // button stays usable for as long as the tab's badge is on.
    UpdateButtonClaimAll();
}

// Expects the claim counts to be raised already; it pays the tiers and then saves both managers'
// records.
void MissionController::ClaimAchieveRewards(const std::vector<MissionRewardInfo>& tiers) {
    GrantTierRewards(tiers);
    AchievementManager::instance->SaveAchieveProgress();
    MissionManager::instance->SaveDataAPI();
}

// ---- Bars and boxes

Ref<Slider> MissionController::BarOf(int period) const { return period == kDaily ? dailyProgress : weeklyProgress; }

const std::vector<Ref<MissionBoxReward>>& MissionController::BoxesOf(int period) const {
    return period == kDaily ? dailyRewardBox : weeklyRewardBox;
}

// The manager has the new total at once, so leaving during the animation loses no points. With 30
// points, a claim of 10 sets 40 over the full bar. In a claim of the whole list the bar waits for
// SlideAnim.
void MissionController::AddPoints(int period, int points) {
    const Ref<MissionManager> manager = MissionManager::instance;
    const auto total = static_cast<float>(manager->GetPoints(period) + points);
    manager->SetMissionRewardProgress(period, total / MissionManager::kFullBarPoints);
    if (!fromClaimAll) GrowBar(period);
}

// The number comes from the same fill as the bar, so both count up together while it grows.
void MissionController::ShowFill(int period, float fill) {
    BarOf(period)->SetValue(fill);
    pointsText.at(period)->SetText(static_cast<int>(std::lround(fill * MissionManager::kFullBarPoints)));
}

void MissionController::GrowBar(int period) {
    const float target = MissionManager::instance->GetMissionRewardProgress(period);
    Tween& growth = barGrowth.at(period);
    // Two growths would pull the bar to different targets, so the old one is killed. The new one
    // starts where the bar stands: stopped at 0.25 on its way to 0.3, it goes from 0.25 to the
    // latest total.
    growth.Kill();
    growth = Tween::Value(this, BarOf(period)->value, target, kBarSeconds,
                          [this, period](float fill) { ShowFill(period, fill); });
    // Boxes reached by this growth light up when the bar arrives, not at the claim.
    growth.OnComplete(this, [this, period] {
        RewardCheck(period);
        UpdateButtonClaimAll();
        MissionManager::instance->SaveDataAPI();
    });
}

Routine MissionController::SlideAnim(int period) {
    CurrencyAnimator::Instance()->CurrencyAnimMission(btnClaimAll.at(period)->object->Position(), kClaimAllStars);
    co_await Seconds(kStarFlightSeconds);
    // Lowered before the bar grows, so claims made during the growth start their own again.
    fromClaimAll = false;
    GrowBar(period);
}

// Brings all boxes of a period in line with the manager. Binding closes their balloons, so glow
// and claimed state must be set afterwards. There must be at least as many rewards as boxes, or
// at() throws.
void MissionController::RewardCheck(int period) {
    const Ref<MissionManager> manager = MissionManager::instance;
    const auto& boxes = BoxesOf(period);
    const std::vector<int> claimed = ReadStoredList(manager->GetClaimData(period), boxes.size());
    for (int i = 0; i < std::ssize(boxes); ++i) {
        // Boxes stand 20 points apart: at 45 points those for 20 and 40 glow if unclaimed, and the
        // one for 60 stays dark.
        const int needed = kPointsPerBox * (i + 1);
        boxes[i]->Bind(this, manager->GetAllMissionReward(period).at(i), needed);
        if (claimed[i] == 1) {
            boxes[i]->HasClaimed();
        } else {
            boxes[i]->SetGlow(manager->GetPoints(period) >= needed);
        }
    }
    AlertIcon();
}

void MissionController::OpenRewards() {
    const Ref<MissionManager> manager = MissionManager::instance;
    const auto& boxes = BoxesOf(shownPeriod);
    std::vector<int> claimed = ReadStoredList(manager->GetClaimData(shownPeriod), boxes.size());
    std::vector<MissionRewardInfo> rewards;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The glow alone decides. HasClaimed turns it off below, so a box is not collected twice.
        // If the list was 1, 0, 0 and the second box glows, it becomes 1, 1, 0 and one reward is
        // paid.
        if (!boxes[i]->GetClaimStatus()) continue;
        claimed[i] = 1;
        rewards.push_back(boxes[i]->GetRewardData());
        boxes[i]->HasClaimed();
    }
    // Saved now, or quitting on this screen would bring the boxes back.
    manager->SetClaimData(shownPeriod, JoinNumbers(claimed));
    manager->SaveDataAPI();
    GrantBoxRewards(rewards, equipmentIds);
    AlertIcon();
}
