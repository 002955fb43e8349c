// The offers of the main menu's left column: the growth fund, the monthly subscription and the piggy bank.
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "menu/hub/button_checking.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "shop/growth_fund/growth_fund_controller.h"
#include "shop/piggy_bank/piggy_bank_controller.h"

namespace {

// Presents three offers, each first by lifting its panel out of the left menu and then by hints
// inside its own screen. Most of those hints point at copies placed on the overlay, so the real
// screens stay as they are. Clearing the overlay destroys whatever lies under it, so a lifted
// original has to go home first. The fund's steps run from ToFund to ToFund06 and the
// subscription's from ToFund07 to ToFund011, while TutorPiggy handles the piggy bank by number.
// The saved index moves from the growth fund to the subscription, then to the extreme mode.
constexpr int kFundFirstItem = 35, kFundRewards = 36, kFundHeader = 37;
constexpr int kSubscriptionHints[] = {38, 39};
constexpr int kPiggyHints[] = {40, 41, 42};
constexpr float kLeftMenuScale = 0.85f;
constexpr float kPiggyBarScale = 0.9f;
// The negative x flips a pointer left to right and keeps its size.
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
    // The home is activated on both passes, so the panel is not left under an inactive parent when
    // it returns.
    menu->gFundMain->SetActive(true);
    const Ref<Object> panel = FindObject("Panel - Growth Fund");
    const Ref<Object> arrow = FindObject("GFund - Arrow");
    menu->btnFund->onRequire = false;
    // The scale is set rather than multiplied, so a second pass leaves the menu at 0.85 and does
    // not shrink it further.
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

void TutorialManager::ToFund02() {
    ShowOverlay(true);
    const Ref<GrowthFundController> fund = Find<GrowthFundController>();
    // Without a loaded fund screen or a first item, the hint is shown alone.
    if (fund && !fund->objTemp.empty() && fund->objTemp.front()->tutorObj) {
        const Ref<Object> copy = PlaceCopy(fund->objTemp.front()->tutorObj, blackOverlay, 1);
        copy->SetRotation(0);
        // The copy is only for show, so a tap on its button must not claim anything.
        if (const Ref<Button> button = copy->GetInChildren<Button>(true)) button->interactable = false;
    }
    ShowPanel(kFundFirstItem, true);
    Sound();
}

// Replaces the single copy of ToFund02 with a copy of every reward, of which only the last can be
// pressed. With five rewards, the copies at 0 to 3 are locked, and the one at 4 gets the arrow and
// a handler that calls CheckClaimReward(0, 4). With no rewards the loop does not run, and the hint
// still appears.
void TutorialManager::ToFund03() {
    if (blackOverlay) blackOverlay->DestroyChildren();
    ShowPanel(kFundFirstItem, false);
    const Ref<GrowthFundController> fund = Find<GrowthFundController>();
    const Ref<Object> rows = fundObj.empty() ? Ref<Object>() : fundObj.front();
    if (fund && rows) {
        // Copies from an earlier run are removed first, or they would lie under the new ones.
        rows->DestroyChildren();
        const int count = static_cast<int>(fund->objTemp.size());
        for (int i = 0; i < count; ++i) {
            // Each copy lies on the reward it stands for, whatever the screen's size made of the grid.
            const Ref<Object> placed = PlaceCopy(fund->objTemp[i]->GetTutorObj(), rows, 1);
            const Ref<FundItemBox> copy = placed ? placed->Get<FundItemBox>() : Ref<FundItemBox>();
            if (!copy || !copy->buttonClaim) continue;
            copy->buttonClaim->object->SetRotation(0);
            if (i < count - 1) {
                copy->buttonClaim->interactable = false;
                continue;
            }
            if (copy->arrowObj) copy->arrowObj->SetScale(1);
            copy->buttonClaim->interactable = true;
            // The button keeps handlers in two places, and both are emptied so that nothing copied
            // from the original runs beside the handler added below.
            copy->buttonClaim->onClick.list.clear();
            copy->buttonClaim->clicked.Clear();
            // The handler runs long after this method has returned, so it holds its own fund
            // reference and count, and tests the reference in case the screen has closed. The
            // claim goes to the real controller, not to the copy.
            copy->buttonClaim->clicked.Add(this, [fund, count] {
                if (fund) fund->CheckClaimReward(0, count - 1);
            });
        }
    }
    ShowSkip(true);
    ShowPanel(kFundRewards, true);
    Sound();
}

void TutorialManager::ToFund04() {
    ShowPanel(kFundRewards, false);
    ShowPanel(kFundHeader, true);
    ShowSkip(true);
    if (const Ref<Object> header = FindObject("Header - TutorFund")) {
        const Ref<Object> copy = Instantiate(header, blackOverlay);
        // At scale zero the copy cannot be seen until PlaceFundHeader has put it in position.
        copy->SetScale(0);
        Start(PlaceFundHeader(copy, header));
    }
}

// Moves the hidden header copy over its original, waits another frame and only then shows it,
// stretched to the full width of the overlay. The references are tested after each wait because
// ToFund05 can clear the overlay in between. The sound belongs to the moment the header appears,
// which is why ToFund04 plays none.
Routine TutorialManager::PlaceFundHeader(Ref<Object> copy, Ref<Object> header) {
    co_await NextFrame();
    if (!copy || !header) co_return;
    copy->SetPosition(header->Position());
    co_await NextFrame();
    if (!copy) co_return;
    copy->SetScale(1);
    SetLeftAndRight(copy, 0, 0);
    Sound();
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
    // The subscription is saved as the next step while the back button is still waiting for its
    // tap, so a player who leaves now resumes there. onTutorial stays true because the tour goes
    // on.
    SaveIndex(TutorialStep::kSubscription);
    ReportTutorialStep(1);
    ShowOverlay(true);
}

// Places the left and right edges at the given distances from the parent's edges, leaving anchors
// and vertical values alone. With a parent 1000 wide, anchors and pivot at 0.5, left 100 and right
// 200, the width is 700, size.x is 700 and position.x is 100 + 350 - 500 = -50. Without a
// rectangle or a parent it does nothing.
void TutorialManager::SetLeftAndRight(Ref<Object> rectangle, float left, float right) {
    if (!rectangle || !rectangle->HasRect() || !rectangle->Parent()) return;
    UiRect rect = rectangle->GetRect();
    const float parentWidth = rectangle->Parent()->Size().x;
    // The horizontal edges, measured from the parent's, with the anchors where they are.
    const float anchorLeft = rect.anchorMin.x * parentWidth, anchorRight = rect.anchorMax.x * parentWidth;
    const float width = (parentWidth - right) - left;
    // The stored size is relative to the span between the anchors. With anchors at 0 and 1 in the
    // same example, it becomes 700 - 1000 = -300.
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
        // This has to come before the lift, since clearing afterwards would destroy the panel just
        // moved here.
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
        // The copy takes its scale from the original, because its new parent is the overlay. If
        // the object is not found, only the hint changes.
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

// Goes straight to the extreme mode, the same index that the last piggy bank step saves.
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

// Every call clears the overlay, so a step shows only its own copy. Index 2 removes the bar copied
// by index 1, changes panel 40 for 41 and copies the timer; index 3 changes to panel 42 with no
// copy. The indices are expected in order, as each hides only the panel of the one before.
void TutorialManager::TutorPiggy(int index) {
    // The menu's button, lifted for this step, goes home before the overlay is cleared.
    if (const Ref<MainMenuManager> menu = Menu(); menu && index == 1) {
        PutBack(Named("Panel - Piggy Bank"), menu->pBankMain);
        HidePointer(Named("PBank - Arrow"));
    }
    ShowOverlay(true);
    if (blackOverlay) blackOverlay->DestroyChildren();
    const Ref<PiggyBankController> piggy = Find<PiggyBankController>();
    const auto copy = [this](const Ref<Object>& original, float scale) {
        // PlaceCopy may give nothing back, in which case the step goes on with its hint alone.
        if (const Ref<Object> placed = PlaceCopy(original, blackOverlay, scale)) placed->SetRotation(0);
    };
    switch (index) {
        case 1:
            ShowPanel(kPiggyHints[0], true);
            if (piggy) copy(piggy->tutorBar, kPiggyBarScale);
            break;
        case 2:
            ShowPanel(kPiggyHints[0], false);
            ShowPanel(kPiggyHints[1], true);
            if (piggy) copy(piggy->tutorTime, 1);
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
            // The overlay was switched on above for every index, so the last step has to switch it
            // off again.
            ShowOverlay(false);
            break;
        default: break;
    }
    Sound();
}
