/*
 * Drives the shop screen around its sections: the currency bar, the reward pop-up, scrolling, the
 * chapter carousel and the gacha step of the tutorial. OnStart fills the product rows, starts the
 * sections' managers, refreshes the balances and slides to the section stored in Prefs. The
 * tutorial step runs in order: the other panels are hidden, StartTutorialGacha shows them and
 * frees one chest, FinishTutorialGacha frees the rest, and GachaTutorCheck then points to the way
 * out.
 */
#include "shop/screen/shop_manager.h"

#include "core/audio/audio_manager.h"
#include "core/record/player_info.h"
#include "core/rewards/custom_pop_up.h"
#include "core/rewards/pop_up_controller.h"
#include "engine/base/clock.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "shop/chapter_packs/chapter_pack_manager.h"
#include "shop/currency/shop_item.h"
#include "shop/daily/daily_shop_manager.h"
#include "shop/trials/rate_up_trial_manager.h"

REGISTER(ShopManager)

namespace {

constexpr int kFullEnergy = 100;
constexpr float kFlyInTime = 2.75f;  // seconds until a reward's icons have reached their counter
constexpr float kSlideTime = 0.25f;  // seconds
constexpr float kChapterPageWidth = 997;
constexpr int kGachaPanel = 1, kTutorialButton = 8;
constexpr float kTutorialScroll = 1915;

std::string OfFullEnergy(const std::string& amount) { return amount + "/" + ToText(kFullEnergy); }

// 1 is the top of the list.
float PositionOfSection(int section) {
    // Gems sit part of the way up, coins and energy share the bottom, and any other number means
    // the top.
    if (section == 1) return 0.28f;
    return section == 2 || section == 3 ? 0 : 1;
}

}  // namespace

void ShopManager::OnStart() {
    menuManager = Find<MainMenuManager>();
    if (!dailyShopManager) dailyShopManager = Find<DailyShopManager>();
    SetProductGems();
    SetProductKeys();
    SetProductCoins();
    SetProductEnergy();

    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // Everything but the gacha is hidden and its buttons are off until the tutorial calls back
    // through StartTutorialGacha or SkipTutorialGacha.
    if (tutorial->onTutorial && tutorial->tutorialIndex == TutorialStep::kGacha) {
        ShowAllButGacha(false);
        EnableGachaButtons(false);
        tutorial->StartGachaTutorial(this);
    }

    chapterPackManager->StartLoadChapterPack();
    rateUpTrialManager->CheckingTrialStatus();
    dailyShopManager->StartLoadDailyShop();
    UpdateInventoryBar();
    // The list starts at the top, so the slide below runs down from there.
    shopContentScrollRect->SetVerticalPosition(1);
    GetShopContentYPos(Prefs::GetInt(MainMenuManager::kShopContentKey));
}

void ShopManager::UpdateInventoryBar() {
    const PlayerInfo& player = *PlayerInfo::instance;
    coinsText->SetText(SetNumber(player.playerCoins));
    gemsText->SetText(SetNumber(player.playerGems));
    energyText->SetText(OfFullEnergy(SetNumber(player.GetEnergy())));
    energyMaxText->SetActive(player.GetEnergy() >= kFullEnergy);
    silverKeyText->SetText(SetNumber(player.silverKey));
    goldKeyText->SetText(SetNumber(player.goldKey));
    if (menuManager) menuManager->UpdateInventoryBar();
    dailyShopManager->ConvertCurrentyFromPlayerInfo();
}

// Changes the label alone; the next UpdateInventoryBar writes the player's own energy over it.
void ShopManager::SetEnergyInfo(int energy) { energyText->SetText(OfFullEnergy(ToText(energy))); }

std::string ShopManager::SetNumber(int number) { return MainMenuManager::SetNumber(number); }

void ShopManager::SetPopUpGot(int amount, Sprite icon, const std::string& type) {
    if (type == "gem") glowRange = {499, 2'000};
    if (type == "coin") glowRange = {50'000, 120'000};
    if (type == "energy") glowRange = {50, 100};
    // Picks the glow, 0 being the large one. For gems, 499 gives 2, 500 to 2,000 give 1, and 2,001
    // gives 0. An unknown type keeps the range of the call before.
    glowNum = amount > glowRange.high ? 0 : amount > glowRange.mid ? 1 : 2;
    for (int i = 0; i < std::ssize(glowLists); ++i) glowLists[i]->SetActive(i == glowNum);
    popUpData->SetText(GroupWithSpaces(amount));
    popUpIcon->sprite = icon;
    popUpObj->SetActive(true);
    PlayEffect("SFXReward");
}

void ShopManager::ClosePopUpBuy() {
    popUpObj->SetActive(false);
    PopUpController::Instance()->CloseReward();
    // The counters wait until the flying icons have reached them.
    Start(UpdateInvent());
}

Routine ShopManager::UpdateInvent() {
    co_await Seconds(kFlyInTime);
    UpdateInventoryBar();
}

Routine ShopManager::PanelLoading(bool show) {
    co_await (show ? NextFrame() : Seconds(1));
    PopUpController::Instance()->panelLoading->SetActive(show);
}

Routine ShopManager::PanelLoadingMax() {
    co_await Seconds(5);
    PopUpController::Instance()->panelLoading->SetActive(false);
}

void ShopManager::GetShopContentYPos(int section) {
    Start(SmoothSCrollToPosition(PositionOfSection(section), kSlideTime));
}

Routine ShopManager::SmoothSCrollToPosition(float target, float duration) {
    const float from = shopContentScrollRect->NormalizedPosition().y;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        shopContentScrollRect->SetVerticalPosition(Lerp(from, target, elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends before it reaches the full duration, so the exact target is set here. With
    // frames of 0.1 s and a slide of 0.25 s, it draws 0, 40 and 80 percent of the way, then this.
    shopContentScrollRect->SetVerticalPosition(target);
}

void ShopManager::ShiftChapterPack(int pages) {
    const int page = chapterPackIndex + pages;
    if (page < 0 || page > maxChapter) return;
    chapterPackIndex = page;
    // The position is kept here and not read from the moving content, so a tap during a slide
    // still lands on a whole page. From 0, page 2 lies at -1994.
    currentXPos -= static_cast<float>(pages) * kChapterPageWidth;
    Tween::AnchoredMoveX(chapterPacksContent, currentXPos, kSlideTime);
}

void ShopManager::ShowAllButGacha(bool show) {
    backBtn->SetActive(show);
    for (int i = 0; i < std::ssize(panelLists); ++i) {
        if (i != kGachaPanel) panelLists[i]->SetActive(show);
    }
}

void ShopManager::EnableGachaButtons(bool enable) {
    for (const Ref<Button>& button : gachaBtns) button->interactable = enable;
}

void ShopManager::StartTutorialGacha() {
    ShowAllButGacha(true);
    Start(WaitMove());
}

Routine ShopManager::WaitMove() {
    co_await Seconds(0.15f);
    shopContentRect->SetAnchoredPosition({shopContentRect->AnchoredPosition().x, kTutorialScroll});
    // That place is for a list with the server's offers above the chests. Without them it would slide the chest that
    // the tutorial points at under the header: bring it down to where it would be with them.
    co_await NextFrame();
    const Ref<Object> chest = gachaBtns.at(kTutorialButton)->object->Parent();
    // How far the chest's top edge rises above that of the currency bar, in world units. At or
    // below it, nothing is moved.
    const float excess = chest->WorldBounds().max.y - currencyBar->WorldBounds().max.y;
    if (excess > 0 && shopContentRect->Size().y > 0) {
        // Turns the world distance into the list's own units. A list 2,000 high that measures
        // 1,000 in the world gives 2, so an excess of 30 moves it down by 60.
        const float unitsPerPixel = shopContentRect->Size().y / shopContentRect->WorldBounds().Size().y;
        const Vec2 place = shopContentRect->AnchoredPosition();
        shopContentRect->SetAnchoredPosition({place.x, place.y - excess * unitsPerPixel});
    }
    gachaBtnArrow->SetScale(1);
    // Just this chest can be opened; the other buttons stay off until FinishTutorialGacha. The
    // list needs at least nine buttons, or at() throws.
    gachaBtns.at(kTutorialButton)->interactable = true;
}

void ShopManager::SkipTutorialGacha() {
    ShowAllButGacha(true);
    FinishTutorialGacha();
}

void ShopManager::FinishTutorialGacha() {
    EnableGachaButtons(true);
    gachaBtnArrow->SetScale(0);
    // From here on GachaTutorCheck acts. It does not clear the flag itself; SetGachaTutorFinish
    // does, by setting it to false.
    gachaTutorFinish = true;
}

void ShopManager::GachaTutorCheck() {
    if (!gachaTutorFinish) return;
    const Ref<Object> overlay = TutorialManager::Instance()->blackOverlay;
    backBtn->SetActive(true);
    backBtnArrow->SetScale({-1, 1, 1});
    overlay->SetActive(true);
    backBtn->SetParent(overlay);
}
