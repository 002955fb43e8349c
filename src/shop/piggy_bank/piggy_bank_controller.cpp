/*
 * Runs the piggy-bank screen, which opens after five runs and shows one live pack with the later
 * ones waiting behind it. The controller reads the counters from PiggyBankManager, moves the live
 * index on by the server's date, then fills every card in UpdateCardData. The live card asks for
 * the server time to begin its period if none is running, counts down each frame, and calls the
 * controller back when its time is past or the store has sold it. Progress lives in the manager,
 * so changes there must come before UpdateCardData, which draws from it.
 */
#include "shop/piggy_bank/piggy_bank_controller.h"

#include <fmt/core.h>

#include "core/audio/audio_player.h"
#include "core/record/player_info.h"
#include "core/rewards/pop_up_controller.h"
#include "core/rewards/reward_box.h"
#include "core/rewards/reward_items.h"
#include "core/rewards/reward_manager.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/store.h"
#include "engine/scene/find.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "missions/board/mission_manager.h"
#include "missions/server_time.h"
#include "shop/piggy_bank/piggy_bank_manager.h"
#include "shop/subscription/monthly_sub_controller.h"

REGISTER(PiggyCard)
REGISTER(PiggyBankController)

namespace {

constexpr float kTutorialDelay = 0.5f, kCloseDelay = 0.5f;  // seconds
constexpr float kSettle = 0.1f;                             // of the way to the nearest card, each frame

// A flag missing from a short list reads as not bought.
std::string Flag(const std::vector<std::string>& flags, int i) { return i < std::ssize(flags) ? flags[i] : "0"; }

}  // namespace

// ---- A card

void PiggyCard::SetUp(Shared<PiggyPackInfo> _info, int /*_count*/, Ref<PiggyBankController> bankController) {
    manager = PiggyBankManager::Instance();
    piggyPackInfo = std::move(_info);
    controller = bankController;
    titleText->SetText(piggyPackInfo->packName);
    missionText->SetText(fmt::format("Mission: Kill {} Enemies", piggyPackInfo->packRequire));
    tresholdText->SetText("0 / " + ToText(piggyPackInfo->packRequire));
    priceText->SetText(Store::LocalizedPrice(piggyPackInfo->packIapId));
    fillProgress->fillAmount = 0;
    // Cards are set up again after a reset, so the old reward lines must go first or they would
    // pile up.
    rewardParent->DestroyChildren();
    for (const GrowthFundRewardInfo& reward : piggyPackInfo->packRewards) {
        const Ref<MonthlyRewardIconUI> line = Instantiate(rewardPrefabs, rewardParent);
        line->icon->SetSprite(reward.icon);
        line->text->SetText(RewardAmountText(reward.value));
    }
}

void PiggyCard::ShowKills(int _count) {
    buttonBuy->interactable = _count >= piggyPackInfo->packRequire;
    missionText->SetText(fmt::format("Mission: Kill {} Enemies", piggyPackInfo->packRequire));
    tresholdText->SetText(ToText(_count) + " / " + ToText(piggyPackInfo->packRequire));
    // The 1 keeps a pack that needs no kills from dividing by zero. 30 kills of 120 fill a quarter
    // of the bar, and 150 fill it just to 1.
    fillProgress->fillAmount = std::min(1.0f, static_cast<float>(_count) / std::max(1, piggyPackInfo->packRequire));
}

// Fills the live card. HasBuyed has to follow ShowKills, which would otherwise switch the buy
// button back on for a pack already bought.
void PiggyCard::SetKillBar(int _count, const std::string& value) {
    onOffline = false;
    ShowKills(_count);
    if (value == "1") HasBuyed();
    lockLayer->SetActive(false);
    isSetUp = true;
    if (manager->firstDate != 0) {
        onCount = true;
        ShowCountdown();
    } else {
        Start(CheckServerTime());
    }
}

void PiggyCard::SetCard(int time, int _count) {
    unixTimeNow = time;
    onCount = false;
    ShowKills(_count);
    isSetUp = true;
    ShowCountdown();
}

void PiggyCard::HasBuyed() {
    priceText->SetText("Purchased");
    buttonBuy->interactable = false;
}

void PiggyCard::ResetMe() {
    rewardParent->DestroyChildren();
    onReset = false;
}

void PiggyCard::BuyPack() {
    audioPlayer->PlaySFXButton();
    // Nothing is granted here: the rewards wait for the store's callback, which hands this card to
    // ProsesBuyData.
    Store::Buy(piggyPackInfo->packIapId, this, PlayerInfo::WrittenAtOnce([this] { controller->ProsesBuyData(this); }));
}

const std::string& PiggyCard::GetPackId() const { return piggyPackInfo->packId; }

Routine PiggyCard::CheckServerTime() {
    const std::optional<int> time = co_await AskServerTime();
    // Without a server time no period begins: firstDate stays 0, and the button stays off until
    // the card is filled again.
    if (!time) {
        timerText->SetText("Available for: -");
        onOffline = true;
        buttonBuy->interactable = false;
        co_return;
    }
    // The period begins now, with this pack's days. A dayCount other than 0 is also what lets
    // AddPiggyKill count, and both values must be in place before the save.
    manager->dayCount = piggyPackInfo->packDay;
    manager->firstDate = *time;
    manager->SavePiggy();
    onCount = true;
}

// Shows the two largest units and drops a second one that is not positive: 1 hour, 0 minutes and
// 30 seconds gives "1 Hour". A past time has negative parts, hence the "-" that ShowCountdown
// looks for.
std::string PiggyCard::RemainingText(TimeSpan remaining) {
    const int d = remaining.Days(), h = remaining.Hours(), m = remaining.Minutes(), s = remaining.Seconds();
    if (d != 0) return h <= 0 ? fmt::format("{0} Day", d) : fmt::format("{0} Day, {1} Hour", d, h);
    if (h != 0) return m <= 0 ? fmt::format("{0} Hour", h) : fmt::format("{0} Hour, {1} Minute", h, m);
    return m <= 0 ? fmt::format("{0} Second", s) : fmt::format("{0} Minute, {1} Second", m, s);
}

void PiggyCard::OnFrame() { ShowCountdown(); }

void PiggyCard::ShowCountdown() {
    // A firstDate of 0 means no period. Counted from there, the end would lie in 1970 and the
    // chain would be reset at once.
    if (!isSetUp || onOffline || onReset || !manager || manager->firstDate == 0) return;
    unixTimeNow = manager->firstDate;
    // The end keeps the time of day: 3 days from Monday 10:00 run out on Thursday 10:00. DayCheck
    // compares whole dates instead, so opening the screen early on that Thursday already moves the
    // chain on.
    const DateTime end = DateTime::FromUnix(manager->firstDate).AddDays(piggyPackInfo->packDay);
    hm = RemainingText(end - DateTime::Now());
    if (onCount) {
        timerText->SetText("Available for: " + hm);
    } else {
        timerText->SetText("Coming Soon!!");
        lockTimerText->SetText("Wait " + hm);
    }
    if (Contains(hm, "-")) {
        onReset = true;
        controller->ResetPiggy();
    }
}

// ---- The screen

void PiggyBankController::OnStart() {
    bankManager = PiggyBankManager::Instance();
    mainMenu = Find<MainMenuManager>();
    tutorialManager = TutorialManager::Instance();
    firstDate = bankManager->firstDate;
    killCount = bankManager->currKill;
    // Before the fifth run the cards are never set up, and their isSetUp of false keeps the
    // countdown still.
    if (bankManager->playCount < PiggyBankManager::kRunsToOpen) {
        popUpPlay->SetActive(true);
        popUpBG->SetActive(true);
        textCurrPlay->SetText("(" + ToText(bankManager->playCount) + "/5)");
        piggyCardBG->SetActive(false);
        piggyCard->SetActive(false);
        return;
    }
    popUpPlay->SetActive(false);
    popUpBG->SetActive(false);
    piggyCardBG->SetActive(true);
    piggyCard->SetActive(true);
    // The tutorial starts the chain afresh: first pack, no kills, nothing bought.
    if (tutorialManager->onTutorial && tutorialManager->tutorialIndex == TutorialStep::kPiggyBank) {
        ResetPiggy();
        Start(TutorialStart());
    } else if (firstDate == 0) {
        UpdateCardData();
    } else {
        unixTimeLast = firstDate;
        Start(DayCheck());
    }
}

Routine PiggyBankController::TutorialStart() {
    co_await Seconds(kTutorialDelay);
    tutorialManager->TutorPiggy(1);
}

// Moves to the next pack on the very date the period ends. A period begun on the 10th with 3 days
// moves on the 13th; on the 14th the index stays, and the live card's countdown, past its end,
// resets the chain. Without a server time the cards are left unfilled.
Routine PiggyBankController::DayCheck() {
    const std::optional<int> time = co_await AskServerTime();
    if (!time) co_return;
    const DateTime now = DateTime::FromUnix(*time).Date();
    const DateTime start = DateTime::FromUnix(unixTimeLast).Date();
    if (now > start && now == start.AddDays(bankManager->dayCount).Date()) {
        // Indices run from 0 to 3, so the last pack leads back to the first. Kills and bought
        // flags carry over to the next pack, and are cleared just when the chain starts again.
        if (bankManager->lastIndex < 3) {
            bankManager->SetPiggyLastIndex(bankManager->lastIndex + 1);
        } else {
            bankManager->SetDefault();
        }
        // With no start date, the live card begins a new period and saves it once UpdateCardData
        // reaches it.
        bankManager->firstDate = 0;
    }
    UpdateCardData();
}

// Cards before the live one are hidden, and the others shown again, as after a reset.
void PiggyBankController::UpdateCardData() {
    const int live = bankManager->lastIndex;
    const int kills = bankManager->currKill;
    buyStatus = Split(bankManager->buyStatus);
    const std::vector<Shared<PiggyPackInfo>>& packs = bankManager->GetPackInfo();
    for (int i = 0; i < std::ssize(cardLists); ++i) {
        const Ref<PiggyCard> card = cardLists[i];
        card->object->SetActive(i >= live);
        // Packs and cards pair by index, and at() throws if there are fewer packs than cards.
        // SetUp comes first, since the calls below read the pack it stores.
        card->SetUp(packs.at(i), kills, this);
        if (i == live) {
            card->SetKillBar(kills, Flag(buyStatus, i));
        } else {
            card->SetCard(bankManager->firstDate, kills);
        }
    }
    selectedIndex = 0;
    scroll_pos = 0;
    scrollbar->SetHorizontalPosition(0);
}

void PiggyBankController::ResetPiggy() {
    Log::Info("Piggy Reset");
    for (const Ref<PiggyCard>& card : cardLists) card->ResetMe();
    // The old start date must be gone before the cards are filled, or the live card would find its
    // time past and ask for another reset.
    bankManager->SetDefault();
    bankManager->firstDate = 0;
    UpdateCardData();
}

// Marks the pack as bought and saves that before paying its rewards. Selling the second pack turns
// "0,0,0,0" into "0,1,0,0".
void PiggyBankController::ProsesBuyData(Ref<PiggyCard> card) {
    buyStatus = Split(bankManager->buyStatus);
    for (int i = 0; i < std::ssize(cardLists); ++i) {
        if (cardLists[i]->GetPackId() != card->GetPackId()) continue;
        cardLists[i]->HasBuyed();
        if (i < std::ssize(buyStatus)) buyStatus[i] = "1";
    }
    bankManager->SetPiggyBuy(Join(buyStatus));
    bankManager->SavePiggy();

    const Ref<RewardManager> rewards = RewardManager::Instance();
    // Drops what an earlier payout left in the shared list, so that this one holds the pack's
    // rewards alone.
    rewards->ClearList();
    std::vector<RewardItems> lines;
    for (const GrowthFundRewardInfo& reward : card->piggyPackInfo->packRewards) {
        lines.push_back({reward.rewardTypes, reward.icon, reward.value, ""});
        rewards->AddCurrencyReward(reward.rewardTypes, reward.value);
    }
    PopUpController::Instance()->ShowAllReward(lines, {}, true);
    PopUpController::Instance()->AddInvent(lines, 1);
    if (mainMenu) mainMenu->UpdateInventoryBar();
}

void PiggyBankController::ClosePiggyBank() { Start(Close()); }

Routine PiggyBankController::Close() {
    bankManager->SavePiggy();
    if (mainMenu) mainMenu->UpdateMainMenuNotif();
    co_await Seconds(kCloseDelay);
    SceneController::instance->CloseScene(SceneName::piggyBank);
}

// Cards before the live one are hidden, so the count shrinks as the chain moves on, and the scroll
// places with it.
int PiggyBankController::ShownCards() const {
    int shown = 0;
    for (const Ref<Object>& child : content->Children()) shown += child->IsActiveSelf() ? 1 : 0;
    return shown;
}

void PiggyBankController::ChangePack(bool isRight) {
    // Clamped to the places there are, so a tap at either end stays put. Before the first frame
    // pos is empty and the target is 0.
    btnNumber = std::clamp(selectedIndex + (isRight ? 1 : -1), 0, std::max(0, static_cast<int>(pos.size()) - 1));
    time = 0;
    runIt = true;
    // Set at once, so the next frame already selects the new card while the list is still sliding
    // to it.
    if (btnNumber < std::ssize(pos)) scroll_pos = pos[btnNumber];
}

// A single card has one place, at 0, and no spacing to divide by.
void PiggyBankController::OnFrame() {
    btnLeft->interactable = selectedIndex != 0;
    btnRight->interactable = selectedIndex + 1 < std::ssize(pos);
    const int num = ShownCards();
    pos.assign(std::max(num, 1), 0);
    // Places are spread evenly from 0 to 1: four cards lie at 0, 0.33, 0.67 and 1.
    const float d = num > 1 ? 1.0f / static_cast<float>(num - 1) : 1;
    for (int i = 0; i < num; ++i) pos[i] = static_cast<float>(i) * d;

    float value = scrollbar->NormalizedPosition().x;
    if (runIt) {
        const float step = std::clamp(Time::Delta(), 0.0f, 1.0f);
        // Each frame covers a share of the gap that is left, so the slide slows down and may stop
        // short after its second. The settling branch below then closes the rest.
        value += (pos.at(btnNumber) - value) * step;
        time += Time::Delta();
        if (time > 1) {
            time = 0;
            runIt = false;
        }
        scrollbar->SetHorizontalPosition(value);
    } else if (scrollbar->IsDragging()) {
        scroll_pos = value;
    } else {
        for (const float place : pos) {
            if (scroll_pos < place + d / 2 && scroll_pos > place - d / 2) {
                scrollbar->SetHorizontalPosition(value + (place - value) * kSettle);
            }
        }
    }
    // The card within half a spacing of scroll_pos is selected: with four cards, 0.4 lies between
    // 0.17 and 0.5 and selects index 1. Exactly halfway matches neither side and keeps the last
    // choice.
    for (int i = 0; i < std::ssize(pos); ++i) {
        if (scroll_pos < pos[i] + d / 2 && scroll_pos > pos[i] - d / 2) selectedIndex = i;
    }
}
