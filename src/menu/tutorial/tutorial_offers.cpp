// The offers of the main menu's left column: the growth fund, the monthly subscription and the piggy bank.
#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "menu/hub/button_checking.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"

namespace {

constexpr int kFundHeader = 37;
constexpr int kSubscriptionHints[] = {38, 39};
constexpr int kPiggyHints[] = {40, 41, 42};
constexpr float kLeftMenuScale = 0.85f;
constexpr Vec3 kMirrored{-1, 1, 1};

}  // namespace

// ---- The growth fund

void TutorialManager::ToFund() {
    onTutorial = true;
    PlayDialog("Dialog_5");
}

void TutorialManager::ToFund01(bool value) {
    if (tutorialIndex != TutorialStep::kGrowthFund) return;
    Start(HighlightFund(value));
}

Routine TutorialManager::HighlightFund(bool value) {
    co_await NextFrame();
    ShowSkip(true);
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) co_return;
    menu->gFundMain->SetActive(true);
    const Ref<Object> panel = FindObject("Panel - Growth Fund");
    const Ref<Object> arrow = FindObject("GFund - Arrow");
    menu->btnFund->onRequire = false;
    menu->leftMenu->SetScale(kLeftMenuScale);
    if (value) {
        MoveUnder(panel, blackOverlay, menu->gFundMain);
        ShowPointer(arrow, kMirrored);
    } else {
        PutBack(panel, menu->gFundMain);
        HidePointer(arrow);
        PlayDialogDirectly("Dialog_5-1");
    }
    ShowOverlay(value);
}

void TutorialManager::ToFund05() {
    if (blackOverlay) blackOverlay->DestroyChildren();
    ShowPanel(kFundHeader, false);
    ShowOverlay(false);
    Sound();
    ShowSkip(true);
    PlayDialogDirectly("Dialog_5-2");
}

void TutorialManager::ToFund06() {
    const Ref<Object> back = FindObject("Button - Back - Tutor");
    const Ref<Object> arrow = FindObject("GFund - Arrow2");
    MoveUnder(back, blackOverlay, FindObject("GFund - BackMain"));
    ShowPointer(arrow, kMirrored);
    SaveIndex(TutorialStep::kSubscription);
    ReportTutorialStep(1);
    ShowOverlay(true);
}

void TutorialManager::SetLeftAndRight(Ref<Object> rectangle, float left, float right) {
    if (!rectangle || !rectangle->HasRect() || !rectangle->Parent()) return;
    UiRect rect = rectangle->GetRect();
    const float parentWidth = rectangle->Parent()->Size().x;
    // The horizontal edges, measured from the parent's, with the anchors where they are.
    const float anchorLeft = rect.anchorMin.x * parentWidth, anchorRight = rect.anchorMax.x * parentWidth;
    const float width = (parentWidth - right) - left;
    rect.size.x = width - (anchorRight - anchorLeft);
    rect.position.x = left + rect.pivot.x * width - (anchorLeft + rect.pivot.x * (anchorRight - anchorLeft));
    rectangle->SetRect(rect);
}

// ---- The monthly subscription

void TutorialManager::ToFund07(bool value) {
    if (tutorialIndex != TutorialStep::kSubscription) return;
    Start(HighlightSubscription(value));
}

Routine TutorialManager::HighlightSubscription(bool value) {
    co_await NextFrame();
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) co_return;
    menu->mSubsMain->SetActive(true);
    const Ref<Object> panel = FindObject("Panel - Monthly Subs");
    const Ref<Object> arrow = FindObject("MSubs - Arrow");
    menu->btnMSub->onRequire = false;
    menu->leftMenu->SetScale(kLeftMenuScale);
    if (value) {
        ReportTutorialStep(0);
        if (blackOverlay) blackOverlay->DestroyChildren();
        MoveUnder(panel, blackOverlay, menu->mSubsMain);
        ShowPointer(arrow, kMirrored);
    } else {
        PutBack(panel, menu->mSubsMain);
        HidePointer(arrow);
    }
    ShowOverlay(value);
}

void TutorialManager::ToFund08() { Start(ToFund08Enum()); }

Routine TutorialManager::ToFund08Enum() {
    co_await NextFrame();
    ShowOverlay(true);
    ShowPanel(kSubscriptionHints[0], true);
}

void TutorialManager::ToFund09() {
    ShowPanel(kSubscriptionHints[0], false);
    ShowPanel(kSubscriptionHints[1], true);
    if (const Ref<Object> perks = FindObject("Pre - Tutor")) {
        const Ref<Object> copy = Instantiate(perks, perks->Position(), 0, blackOverlay);
        copy->SetScale(perks->Scale());
    }
    Sound();
}

void TutorialManager::ToFund010() {
    if (blackOverlay) blackOverlay->DestroyChildren();
    ShowOverlay(false);
    ShowPanel(kSubscriptionHints[1], false);
    PlayDialog("Dialog_5-3");
    Sound();
}

void TutorialManager::ToFund011() {
    SaveIndex(TutorialStep::kExtreme);
    onTutorial = false;
    ReportTutorialStep(1);
    ShowOverlay(false);
}

// ---- The piggy bank

Routine TutorialManager::HighlightPiggy(bool value) {
    co_await NextFrame();
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) co_return;
    menu->pBankMain->SetActive(true);
    const Ref<Object> panel = FindObject("Panel - Piggy Bank");
    const Ref<Object> arrow = FindObject("PBank - Arrow");
    menu->btnPiggy->onRequire = false;
    if (value) {
        MoveUnder(panel, blackOverlay, menu->pBankMain);
        ShowPointer(arrow, kMirrored);
    } else {
        PutBack(panel, menu->pBankMain);
        HidePointer(arrow);
    }
    ShowOverlay(value);
}

void TutorialManager::TutorPiggy(int index) {
    ShowOverlay(true);
    if (blackOverlay) blackOverlay->DestroyChildren();
    switch (index) {
        case 1:
            Start(HighlightPiggy(false));
            ShowPanel(kPiggyHints[0], true);
            break;
        case 2:
            ShowPanel(kPiggyHints[0], false);
            ShowPanel(kPiggyHints[1], true);
            break;
        case 3:
            ShowPanel(kPiggyHints[1], false);
            ShowPanel(kPiggyHints[2], true);
            break;
        case 4:
            ShowPanel(kPiggyHints[2], false);
            onTutorial = false;
            SaveIndex(TutorialStep::kExtreme);
            ReportTutorialStep(1);
            ShowOverlay(false);
            break;
        default: break;
    }
    Sound();
}

void TutorialManager::ToFund02() { NotBuiltYet("TutorialManager::ToFund02"); }
void TutorialManager::ToFund03() { NotBuiltYet("TutorialManager::ToFund03"); }
void TutorialManager::ToFund04() { NotBuiltYet("TutorialManager::ToFund04"); }
