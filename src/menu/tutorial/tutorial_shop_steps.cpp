// The gacha step in the shop, and the stage selection with the play button.
#include <algorithm>

#include "core/global_enum.h"
#include "core/record/player_info.h"
#include "engine/scene/find.h"
#include "engine/ui/scroll_view.h"
#include "menu/hub/button_checking.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "shop/screen/shop_manager.h"
#include "stages/selection/stage_selection_manager.h"

namespace {

constexpr int kShopListHint = 12, kChestBannerHint = 13;
constexpr int kStageCardHint = 16, kFooterHint = 17, kPlayHint = 18;
constexpr float kShopListScale = 0.8f;
constexpr float kBannerDelay = 0.25f;  // seconds
constexpr int kSettleFrames = 90;

// The shop's list, shrunk to fit the hint's place for it below the bubble (never larger than kShopListScale), and
// centred there.
void FitBelowHint(const Ref<Object>& list, const Ref<Object>& place) {
    list->SetScale(kShopListScale);
    if (!place) return;
    const Rect room = place->WorldBounds(), own = list->WorldBounds();
    if (own.Size().y <= 0) return;
    list->SetScale(kShopListScale * std::min(1.f, room.Size().y / own.Size().y));
    const Vec2 shift = room.Center() - list->WorldBounds().Center();
    list->SetPosition(list->Position() + Vec3(shift));
}

void AllowScrolling(const Ref<ShopManager>& shop, bool allow) {
    if (!shop || !shop->scrollViewAll) return;
    if (const Ref<ScrollView> view = shop->scrollViewAll->Get<ScrollView>()) view->vertical = allow;
}

}  // namespace

// ---- The shop

void TutorialManager::ToGacha(bool value) {
    if (tutorialIndex != TutorialStep::kGacha) return;
    // Offline the shop's button stays shut, so the step waits, as the courage test's does, instead of dimming the menu
    // round a button that cannot open.
    if (value && PlayerInfo::instance->onOffline) return;
    Start(HighlightShop(value));
}

Routine TutorialManager::HighlightShop(bool value) {
    co_await NextFrame();
    PlayerInfo::instance->SetKeys(GlobalEnum::GachaCurrencyType::SilverKey, 1);
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) co_return;
    const Ref<Object> button = FindObject("Shop - Button - Mm Tutor");
    const Ref<Object> arrow = FindObject("Shop - Arrow - Mm Tutor");
    menu->btnShop->onRequire = false;
    menu->btnShop->onOffline = false;
    if (value) {
        MoveUnder(button, blackOverlay, menu->shpBtnMain);
        ShowPointer(arrow, Vec3::All(1));
    } else {
        PutBack(button, menu->shpBtnMain);
        HidePointer(arrow);
        tutorialObjects.clear();
    }
    onTutorial = true;
    ShowOverlay(true);
}

void TutorialManager::StartGachaTutorial(Ref<ShopManager> manager) {
    shopManager = manager;
    ShowPanel(kShopListHint, true);
    AllowScrolling(shopManager, false);
    const Ref<Object> panel = Panel(kShopListHint);
    const Ref<Object> shop = FindObject("Canvas - Gc Tutor");
    if (const Ref<Object> list = shopManager->scrollViewAll) {
        shopListRect = list->GetRect();
        list->SetParent(panel);
        list->SetAsFirstSibling();
        FitBelowHint(list, panel ? panel->FindChild("List Place") : Ref<Object>());
        tutorialObjects.push_back({.mainObject = list, .mainParent = shop, .gacha = true});
    }
    // The keys and gems that the hint speaks of are lit with the chests.
    if (const Ref<Object> bar = shopManager->currencyBar) MoveUnder(bar, panel, shop);
    onGacha = true;
    Sound();
}

void TutorialManager::NextGachaTutorial() {
    // The list is back where it belongs, so a later skip has nothing more to advance.
    onGacha = false;
    AllowScrolling(shopManager, true);
    const Ref<Object> shop = FindObject("Canvas - Gc Tutor");
    if (const Ref<Object> list = shopManager ? shopManager->scrollViewAll : Ref<Object>()) {
        list->SetParent(shop);
        list->SetScale(1);
        list->SetRect(shopListRect);
        // Below the list again, as the shop has it, so that the list scrolls under the bar.
        if (const Ref<Object> bar = shopManager->currencyBar) {
            bar->SetParent(shop);
            bar->SetSiblingIndex(list->SiblingIndex());
        }
    }
    StartTask(GachaBanner());
}

Routine TutorialManager::GachaBanner() {
    if (onSkip) {
        onGacha = false;
        if (shopManager) shopManager->SkipTutorialGacha();
        SkipTutorial();
        co_return;
    }
    if (shopManager) shopManager->StartTutorialGacha();
    ShowPanel(kShopListHint, false);
    ShowPanel(kChestBannerHint, true);
    co_await Seconds(kBannerDelay);
    const Ref<Object> target = FindObject("Gacha Target");
    const Ref<Object> banner = FindObject("Elite - Gc Tutor");
    // The shop's list may still be gliding to where it shows the banner.
    for (int frame = 0; banner && frame < kSettleFrames; ++frame) {
        const Vec3 place = banner->Position();
        co_await NextFrame();
        if (banner && banner->Position() == place) break;
    }
    if (target && banner) {
        // Over the banner itself, which the shop has scrolled into sight, whatever the list's layout made of it.
        const Ref<Object> copy = Instantiate(banner, target);
        UiRect rect = copy->GetRect();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.size = banner->Size();
        copy->SetRect(rect);
        copy->SetScale(1);
        copy->SetPosition(banner->Position());
    }
    Sound();
}

void TutorialManager::CloseGachaTutorial() {
    onGacha = false;
    if (const Ref<Object> target = FindObject("Gacha Target")) target->DestroyChildren();
    SaveIndex(TutorialStep::kStageSelection);
    onTutorial = false;
    ReportTutorialStep(1);
    if (shopManager) shopManager->FinishTutorialGacha();
    ShowPanel(kChestBannerHint, false);
    ShowOverlay(false);
}

// ---- The stage selection

void TutorialManager::ToStageSelect(bool value) {
    if (tutorialIndex != TutorialStep::kStageSelection) return;
    Start(HighlightStageCard(value));
}

Routine TutorialManager::HighlightStageCard(bool value) {
    co_await NextFrame();
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) co_return;
    const Ref<Object> card = FindObject("Content Stage - Mm Tutor");
    const Ref<Object> hand = FindObject("Play - Hand - Mm Tutor");
    if (value) {
        MoveUnder(card, Panel(kStageCardHint), menu->plyContentMain);
        ShowPointer(hand, Vec3::All(1));
    } else {
        PutBack(card, menu->plyContentMain);
        HidePointer(hand);
        tutorialObjects.clear();
    }
    onTutorial = true;
    ShowOverlay(true);
    ShowPanel(kStageCardHint, value);
}

void TutorialManager::StagePlay(int value) { Start(PointAtStage(value)); }

Routine TutorialManager::PointAtStage(int value) {
    co_await NextFrame();
    const Ref<StageSelectionManager> selection = Find<StageSelectionManager>();
    if (value == 0) {
        ShowPanel(kFooterHint, true);
        if (selection) MoveUnder(selection->footerObj, Panel(kFooterHint), selection->footerMain);
    } else if (value == 1) {
        if (const Ref<Object> panel = Panel(kFooterHint)) {
            // The panel's own hint stays; what the screen lent it goes.
            if (selection && selection->footerObj) selection->footerObj->Destroy();
            panel->SetActive(false);
        }
        ShowPanel(kPlayHint, true);
        Start(PointAtPlayButton());
    }
    Sound();
}

Routine TutorialManager::PointAtPlayButton() {
    co_await NextFrame();
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) co_return;
    MoveUnder(FindObject("Play - Button - Mm Tutor"), blackOverlay, menu->plyBtnMain);
    ShowPointer(FindObject("Play - Arrow - Mm Tutor"), Vec3::All(1));
}

void TutorialManager::GoToPlayStage() {
    if (const Ref<MainMenuManager> menu = Menu()) PutBack(FindObject("Play - Button - Mm Tutor"), menu->plyBtnMain);
    HidePointer(FindObject("Play - Arrow - Mm Tutor"));
    ShowPanel(kPlayHint, false);
    SaveIndex(TutorialStep::kFirstStage);
    onTutorial = false;
    ReportTutorialStep(1);
    ShowOverlay(false);
}
