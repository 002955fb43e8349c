/*
 * Runs a login calendar whose progress lives in the login slots of the mission record. On opening,
 * it waits for the transition scene to go, hands the cards their days, asks the server for the
 * time and works out from the slots which card is due. A tap on that card runs two listeners: the
 * card credits its rewards, then the calendar writes the new counts and closes the screen. After a
 * claim the stored day count is one past the claimed card's index; CheckRewards takes that one off
 * and gives it back when the date has moved on.
 */
#include "missions/login/daily_rewards_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "core/analytics_manager.h"
#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_box.h"
#include "core/rewards/reward_manager.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/dates.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/hub/main_menu_manager.h"
#include "missions/board/mission_manager.h"
#include "missions/launch/launch_mission_manager.h"
#include "missions/login/cumulative_rewards_manager.h"
#include "missions/server_time.h"

using GlobalEnum::MissionTaskTypes;
using GlobalEnum::RewardTypes;
using Slot = MissionManager::LoginSlot;

REGISTER(DailyRewardPrefab)
REGISTER(DailyItemHandler)
REGISTER(DailyRewardsManager)

namespace {

constexpr char kPlayerDailyLogin[] = "PlayerDailyLogin";
constexpr char kFromDaily[] = "FromDaily";
constexpr float kPanelTime = 1;  // seconds
constexpr float kDropDelay = 0.2f;

MissionManager& Record() { return *MissionManager::instance; }

int Whole(float quantity) { return static_cast<int>(std::trunc(quantity)); }

}  // namespace

void DailyRewardPrefab::SetDailyValue(const std::string& text, Sprite picture) {
    _valueText->SetText(text);
    _iconImage->SetSprite(picture);
}

// ---- A day card

void DailyItemHandler::Setup(Shared<DailyItem> day, Ref<DailyRewardsManager> manager, int num) {
    dailyItem = std::move(day);
    dailyRewardsManager = manager;
    rewardPrefab = manager->GetRewardsPrefab();
    rewardParent = manager->GetRewardsParent();
    if (scrollIcon.empty()) scrollIcon = manager->GetScrollIcon();
    titleText->SetText("Day " + ToText(num));
    // Tiles beyond the day's rewards are hidden: with four images and two rewards, images 2 and 3
    // go off. The label list may be shorter than the image list, hence its own bound.
    for (std::size_t i = 0; i < imagesList.size(); ++i) {
        const bool used = i < dailyItem->rewardList.size();
        imagesList[i]->object->SetActive(used);
        if (i < amountTextList.size()) amountTextList[i]->object->SetActive(used);
        if (!used) continue;
        const DailyLoginRewardData& reward = dailyItem->rewardList[i];
        imagesList[i]->SetSprite(reward.icon);
        if (i < amountTextList.size()) amountTextList[i]->SetText(RewardAmountText(static_cast<int>(reward.quantity)));
    }
    // Read before the squeeze starts to change it; the first image's scale serves for all of them.
    if (!imagesList.empty()) originalScale = imagesList[0]->object->Scale();
}

void DailyItemHandler::SetButton() { rewardButton->clicked.Add(this, &DailyItemHandler::GetItemButton); }

void DailyItemHandler::GetItemButton() {
    Prefs::SetInt(PlayerInfo::loginDayReset, 1);
    GetItem();
}

void DailyItemHandler::GetItem() {
    PlayEffect("SFXRewardPop");
    PopUpController::Lines lines;
    PopUpController::Items items;
    const Ref<RewardManager> rewards = RewardManager::Instance();
    rewards->ClearList();
    const auto credit = [&](RewardTypes type, Sprite icon, int amount) {
        lines.push_back({type, icon, amount, ""});
        rewards->AddCurrencyReward(type, amount);
    };
    for (const DailyLoginRewardData& reward : dailyItem->rewardList) {
        const int amount = Whole(reward.quantity);
        if (reward.type == RewardTypes::EQUIPMENT) {
            for (int piece = 0; piece < amount; ++piece) {
                const auto item = EquipmentPlayer::Granted(Random::Pick(equipmentIds), 1);
                items.push_back(item);
                PlayerInfo::instance->AddnewEquipment(item);
            }
        } else if (reward.type == RewardTypes::ALLSCROLL) {
            // Each kind gets the full amount: a quantity of 5 gives 5 accessory, 5 armor and 5
            // weapon scrolls, 15 in all. The icons are taken by position, so scrollIcon needs at
            // least three entries in this order.
            credit(RewardTypes::ACCESSORIESSCROLL, scrollIcon.at(0), amount);
            credit(RewardTypes::ARMORSCROLL, scrollIcon.at(1), amount);
            credit(RewardTypes::WEAPONSCROLL, scrollIcon.at(2), amount);
        } else {
            credit(reward.type, reward.icon, amount);
        }
    }
    // The pop-up comes a frame later, as the screen's close begins.
    After(0, [this, lines, items] {
        completed->SetActive(true);
        current->SetActive(false);
        // Dropping the listeners here and not during the tap leaves
        // DailyRewardsManager::RewardClaimed, the second one, to run for the same tap.
        rewardButton->clicked.Clear();
        const Ref<PopUpController> popUps = PopUpController::Instance();
        popUps->ShowAllReward(lines, items, false);
        popUps->AddInvent2(lines, "mainmenu");
    });
}

void DailyItemHandler::OnReadyToClaimed() {
    if (!isLargeBox) {
        completed->SetActive(false);
        boxImage->SetSprite(greenBox);
    }
    for (int i = 0; i < std::ssize(imagesList); ++i) PlayLoopedSqueezeAnimation(i);
}

void DailyItemHandler::OnClaimed() {
    completed->SetActive(true);
    boxImage->SetSprite(greenBox);
}

void DailyItemHandler::OnNotReadyToClaim() {
    if (isLargeBox) return;
    completed->SetActive(false);
    boxImage->SetSprite(blueBox);
}

void DailyItemHandler::SetNextDayLabel(bool shown) { nextDayLabel->SetActive(shown); }

// With the default factor 0.8 and half a second each way, an image at scale 1 shrinks to 0.8 and
// is back after one second.
void DailyItemHandler::PlayLoopedSqueezeAnimation(int i) {
    Tween::Scale(imagesList.at(i)->object, originalScale * squeezeScale, animationDuration)
        .SetEase(Ease::OutQuad)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void DailyItemHandler::DropRewards(const std::string& value, Sprite icon) {
    DebugLogger::Log("DropRewards");
    After(kDropDelay, [this, value, icon] {
        PlayEffect("ChestDrop");
        Instantiate(rewardPrefab, rewardParent)->SetDailyValue(value, icon);
    });
}

// ---- The calendar

void DailyRewardsManager::OnStart() {
    // The panel stays at zero scale while the scene transition and the server are waited for;
    // CheckRewards opens it at the end.
    panelPopupTransform->SetScale(0);
    Start(SetUp());
}

Routine DailyRewardsManager::SetUp() {
    while (Scenes::IsLoaded(SceneName::sceneTransition)) co_await NextFrame();
    mainMenuManager = Find<MainMenuManager>();
    for (int i = 0; i < std::ssize(dailyItemHandlerList) && i < std::ssize(dailyItemList); ++i) {
        dailyItemHandlerList[i]->Setup(dailyItemList[i], this, i + 1);
    }
    co_await CheckRewards();
}

Routine DailyRewardsManager::CheckRewards() {
    MissionManager& record = Record();
    const std::optional<int> now = co_await AskServerTime();
    // 0 stands for no answer: RewardClaimed then leaves the stored date alone, and the day cannot
    // move on below.
    serverTimeNow = now.value_or(0);
    const DateTime dtServer = now ? DateTime::FromUnix(*now) : DateTime();

    // Without the server's record a claim could not be stored, and would be paid again once it is back.
    const bool canStore = record.IsRecordLoaded();
    if (!canStore) DebugLogger::Log("Daily rewards without the mission record: nothing can be claimed");
    // Runs while the flag is still 0, and also clears the cumulative counts, which
    // ResetDailyReward leaves alone. Without the record the flag stays 0, so this is done on a
    // later opening.
    if (canStore && Prefs::GetInt(kPlayerDailyLogin) == 0) {
        DebugLogger::Log("Load Daily New");
        ResetDailyReward();
        record.SetLoginData(Slot::kCumulativeDays, 0);
        record.SetLoginData(Slot::kCumulativeDaysClaimed, 0);
        Prefs::SetInt(kPlayerDailyLogin, 1);
    }

    firstDate = record.GetLoginData(Slot::kFirstDate);
    DateTime dtLast = DateTime::FromUnix(firstDate);
    // No date stored yet: the current time is taken as the last date, so the comparison below
    // finds no new day and dayCounter does not move.
    if (firstDate == 0) {
        DebugLogger::Log("First Date 0: + " + dtServer.ToText());
        dtLast = dtServer;
        record.SetLoginData(Slot::kFirstDate, serverTimeNow);
    }
    DebugLogger::Log("First Date 1: + " + dtServer.ToText() + " - " + dtLast.ToText());

    const int lastCard = record.GetLoginData(Slot::kDaysLoginCount);
    // After card 0 is claimed the slot holds 1. Reopened that day, this gives 0, a card already
    // claimed; the next day the step below makes it 1, the second card. A gap of several days
    // still adds just one.
    dayCounter = lastCard != 0 ? lastCard - 1 : 0;
    // The day moves on when a card is claimed, not when the calendar is looked at: a player who opens it and leaves
    // without claiming finds the same card due when coming back that day.
    if (now && dtLast.Date() < dtServer.Date()) ++dayCounter;
    rewardClaimed = record.GetLoginData(Slot::kRewardClaimed);
    // Two ways back to the start. With seven days all claimed the slot holds 7; a day later
    // dayCounter is 7, past the last index 6, and a new round begins. If the first day passed
    // without a claim, dayCounter is 1 with rewardClaimed 0, and card 0 is due again.
    if (rewardClaimed < dayCounter || dayCounter > std::ssize(dailyItemList) - 1) ResetDailyReward();

    co_await NextFrame();
    for (int i = 0; i < std::ssize(dailyItemHandlerList); ++i) {
        DailyItemHandler& card = *dailyItemHandlerList[i];
        card.current->SetActive(false);
        card.SetNextDayLabel(false);
        if (i < rewardClaimed) {
            card.OnClaimed();
        } else if (canStore && i == dayCounter && i + 1 != rewardClaimed) {
            card.OnReadyToClaimed();
            card.current->SetActive(true);
            // The card's own listener goes in first, so the rewards are credited before
            // RewardClaimed records the claim.
            card.SetButton();
            card.rewardButton->clicked.Add(this, &DailyRewardsManager::RewardClaimed);
        } else {
            card.OnNotReadyToClaim();
        }
        if (i == dayCounter + 1 && dayCounter + 1 <= std::ssize(dailyItemList)) card.SetNextDayLabel(true);
    }
    cumulativeRewardsManager->CheckDays();
    Tween::Scale(panelPopupTransform, 1, kPanelTime).SetEase(Ease::OutBack);
    PlayEffect("OpenChest");
}

void DailyRewardsManager::RewardClaimed() {
    // Logged before the increment below, so the first card is reported as 0.
    AnalyticsManager::Instance()->CustomLog("Days_Login_7", "Daily_Login_Day", ToText(dayCounter));
    PlayEffect("pavo_happy");
    MissionManager& record = Record();
    // The claim's date is what the next opening compares with; a missing server time must not
    // overwrite it with 0.
    if (serverTimeNow != 0) record.SetLoginData(Slot::kFirstDate, serverTimeNow);
    record.SetLoginData(Slot::kRewardClaimed, ++rewardClaimed);
    record.SetLoginData(Slot::kDaysLoginCount, ++dayCounter);
    if (mainMenuManager) mainMenuManager->UpdateInventoryBar();
    record.SetLoginData(Slot::kCumulativeDays, record.GetLoginData(Slot::kCumulativeDays) + 1);
    cumulativeRewardsManager->CheckDays();
    record.CheckMissionProgress(MissionTaskTypes::Login, 1);
    LaunchMissionManager::instance->LaunchMissionCheck(MissionTaskTypes::Login, 1);
    Start(CloseDaily());
}

void DailyRewardsManager::ResetDailyReward() {
    DebugLogger::Log("Reset Daily Reward");
    dayCounter = 0;
    rewardClaimed = 0;
    // The member keeps the current time while the slot goes to 0, which makes the next opening
    // treat the date as unset unless a claim stores one first.
    firstDate = serverTimeNow;
    MissionManager& record = Record();
    record.SetLoginData(Slot::kFirstDate, 0);
    record.SetLoginData(Slot::kRewardClaimed, 0);
    record.SetLoginData(Slot::kDaysLoginCount, 0);
}

void DailyRewardsManager::CloseDailyPanel() { Start(CloseDaily()); }

Routine DailyRewardsManager::CloseDaily() {
    // A claim closes the screen too, and a tap on the close button may come in the same second.
    if (closing) co_return;
    closing = true;
    // EventLoginManager::CloseScene reads this key, so its text must match there. The 1 tells the
    // event screen, opened below, to bring up the launch mission scene when it closes.
    Prefs::SetInt(kFromDaily, 1);
    PlayEffect("SFXClose");
    Tween::Scale(panelPopupTransform, 0, kPanelTime).SetEase(Ease::OutBack);
    co_await Seconds(kPanelTime);
    if (mainMenuManager) mainMenuManager->OpenMenuAdditive(SceneName::dailyLoginEvent);
    SceneController::instance->UnloadScenes();
}

void DailyRewardsManager::CloseRewardPanel() { Start(CloseReward()); }

Routine DailyRewardsManager::CloseReward() {
    PlayEffect("SFXClose");
    Tween::Scale(panelPopupRewardsContent, 0, kPanelTime).SetEase(Ease::OutBack);
    co_await Seconds(kPanelTime);
    // Tiles made by DropRewards go after the panel has shrunk, so they do not vanish in view.
    rewardsParent->DestroyChildren();
    panelPopupRewards->SetActive(false);
}
