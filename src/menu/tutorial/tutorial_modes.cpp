// The courage test and the expedition, and the challenge step that the tutorial passes over.
#include "core/record/player_info.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "menu/hub/button_checking.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "missions/expedition/expedition_manager.h"
#include "stages/challenge/challenge_mode_ui.h"
#include "stages/courage/courage_test_manager.h"

namespace {

// Holds the steps for three features that open from the main menu. A Highlight coroutine run with
// true lifts a button and its arrow above the overlay; run with false, it takes the button home
// and hides the arrow. Once the challenge or courage screen is open, methods that take a step
// number swap one hint panel for the next, while the expedition goes on with dialogue blocks
// instead. The closing methods save the index of the following step, clear onTutorial, report and
// drop the overlay. The challenge and courage screens are looked up on first use and then kept in
// members.
constexpr int kChallengeButtonHint = 20, kChallengeHints[] = {21, 22, 23, 24, 25};
// Panel numbers for ShowPanel, read by position: kChallengeHints[2] is panel 23. The switch
// statements below rely on this order.
constexpr int kCourageButtonHint = 29, kCourageScreenHints[] = {30, 31, 32, 33};
constexpr float kQuickClaimDelay = 0.5f;  // seconds

}  // namespace

// ---- The challenge, which the tutorial never starts: index 7 always moves on to the courage test

void TutorialManager::ToChallenge(bool) {
    // Only the index in memory changes here, without a call to SaveIndex; the progress check then
    // runs again against the new value.
    tutorialIndex = TutorialStep::kCourage;
    CheckTutorialProgress();
}

Routine TutorialManager::HighlightChallenge(bool value) {
    co_await NextFrame();
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) co_return;
    const Ref<Object> button = FindObject("Button - Challenge - Mm Tutor");
    const Ref<Object> arrow = FindObject("Challenge - Arrow - Mm Tutor");
    menu->btnChallenge->onRequire = false;
    if (value) {
        ShowSkip(true);
        // The home given here has to be the one that PutBack gets in the other branch, or the
        // button would end up elsewhere in the menu.
        MoveUnder(button, blackOverlay, menu->chlBtnMain);
        ShowPointer(arrow, Vec3::All(1));
    } else {
        PutBack(button, menu->chlBtnMain);
        HidePointer(arrow);
    }
    ShowPanel(kChallengeButtonHint, value);
    onTutorial = true;
    ShowOverlay(true);
}

// Each value from 1 to 5 first takes home what the step before it lifted, then changes the hint
// and lifts its own object. With value 2, the buff object goes back, its arrow and tap pointer are
// hidden, panel 22 gives way to 23, and descObject moves under panel 23. The values are therefore
// meant to come in order, since a skipped one leaves its object and panel where they were.
void TutorialManager::ChallengeTutorial(int value) {
    if (!challengeModeUI) challengeModeUI = Find<ChallengeModeUI>();
    if (!challengeModeUI) return;
    ChallengeModeUI& screen = *challengeModeUI;
    const auto swap = [this](int from, int to) {
        ShowPanel(from, false);
        ShowPanel(to, true);
    };
    // Switches only the Image component, so the object and its children stay active. A null
    // object, or one with no Image, is passed over.
    const auto showImage = [](const Ref<Object>& item, bool show) {
        if (const Ref<Image> image = item ? item->Get<Image>() : nullptr) image->SetEnabled(show);
    };
    switch (value) {
        case 0:
            ShowPanel(kChallengeHints[0], true);
            MoveUnder(screen.stageObj, Panel(kChallengeHints[0]), screen.stageMain);
            // The refresh timer is out of sight during the first hint only; the next step shows it
            // again, and step 4 lifts it for a hint of its own.
            if (screen.refreshTimeObj) screen.refreshTimeObj->SetActive(false);
            break;
        case 1:
            PutBack(screen.stageObj, screen.stageMain);
            if (screen.refreshTimeObj) screen.refreshTimeObj->SetActive(true);
            swap(kChallengeHints[0], kChallengeHints[1]);
            MoveUnder(screen.buffDebuffObj, Panel(kChallengeHints[1]), screen.buffDebuffMain);
            ShowPointer(screen.buffDebuffArrow, Vec3::All(1));
            break;
        case 2:
            PutBack(screen.buffDebuffObj, screen.buffDebuffMain);
            HidePointer(screen.buffDebuffArrow);
            HidePointer(screen.buffDebuffTapTo);
            swap(kChallengeHints[1], kChallengeHints[2]);
            MoveUnder(screen.descObject, Panel(kChallengeHints[2]), screen.canvasMain);
            showImage(screen.descObject, false);
            break;
        case 3:
            PutBack(screen.descObject, screen.canvasMain);
            showImage(screen.descObject, true);
            // Back at home the description gets its image again but is left inactive, so it stays
            // hidden until something activates it.
            if (screen.descObject) screen.descObject->SetActive(false);
            swap(kChallengeHints[2], kChallengeHints[3]);
            MoveUnder(screen.rewardObj, Panel(kChallengeHints[3]), screen.rewardMain);
            if (screen.rewardBlocker) screen.rewardBlocker->SetActive(true);
            break;
        case 4:
            PutBack(screen.rewardObj, screen.rewardMain);
            if (screen.rewardBlocker) screen.rewardBlocker->SetActive(false);
            swap(kChallengeHints[3], kChallengeHints[4]);
            MoveUnder(screen.refreshTimeObj, Panel(kChallengeHints[4]), screen.refreshTimeMain);
            break;
        case 5:
            PutBack(screen.refreshTimeObj, screen.refreshTimeMain);
            ShowPanel(kChallengeHints[4], false);
            // The last step has no hint panel, so the play button goes straight onto the overlay.
            // CloseChallengeTutorial takes it home.
            MoveUnder(screen.plyBtnObj, blackOverlay, screen.plyBtnMain);
            ShowPointer(screen.plyBtnArrow, Vec3::All(1));
            break;
        default: break;
    }
    Sound();
}

// If no challenge screen was ever found, there is nothing to put back, but the progress is still
// saved and the overlay still goes.
void TutorialManager::CloseChallengeTutorial() {
    if (challengeModeUI) {
        PutBack(challengeModeUI->plyBtnObj, challengeModeUI->plyBtnMain);
        HidePointer(challengeModeUI->plyBtnArrow);
    }
    SaveIndex(TutorialStep::kCourage);
    onTutorial = false;
    ReportTutorialStep(1);
    ShowOverlay(false);
}

// ---- The courage test, online only

void TutorialManager::ToCourage(bool value) {
    playerInfo = PlayerInfo::instance;
    // Offline, or at any other index, the call does nothing, so it can be made without first
    // checking which step the tutorial is on.
    if (playerInfo->onOffline || tutorialIndex != TutorialStep::kCourage) return;
    Start(HighlightCourage(value));
}

Routine TutorialManager::HighlightCourage(bool value) {
    // The lookups wait one frame, so they see the scene as it is after the caller's own frame has
    // finished.
    co_await NextFrame();
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) co_return;
    const Ref<Object> button = FindObject("Button - Courage - Mm Tutor");
    const Ref<Object> arrow = FindObject("Courage - Arrow - Mm Tutor");
    menu->btnCourage->onRequire = false;
    if (value) {
        MoveUnder(button, blackOverlay, menu->courageBtnMain);
        ShowPointer(arrow, Vec3::All(1));
    } else {
        PutBack(button, menu->courageBtnMain);
        HidePointer(arrow);
    }
    ShowPanel(kCourageButtonHint, value);
    onTutorial = true;
    // The overlay stays up even when value is false, because the hints of the courage screen
    // follow on it. CloseCourageTutorial takes it down.
    ShowOverlay(true);
}

// Shares the four hints with CourageTutorialAt, which makes the second change. The full order is
// CourageTutorial(0) for panel 30, CourageTutorialAt for 30 to 31, CourageTutorial(1) for 31 to
// 32, CourageTutorial(2) for 32 to 33 with its dialogue, and CloseCourageTutorial to hide 33.
void TutorialManager::CourageTutorial(int value) {
    if (!courageTestManager) courageTestManager = Find<CourageTestManager>();
    switch (value) {
        case 0: ShowPanel(kCourageScreenHints[0], true); break;
        case 1:
            ShowPanel(kCourageScreenHints[1], false);
            ShowPanel(kCourageScreenHints[2], true);
            break;
        case 2:
            ShowPanel(kCourageScreenHints[2], false);
            ShowPanel(kCourageScreenHints[3], true);
            PlayDialog("Dialog_3");
            break;
        default: break;
    }
    Sound();
}

// The hint changes in any case; the lit card is added only when the screen has at least one stage
// and a target is given.
void TutorialManager::CourageTutorialAt(Ref<Object> target) {
    ShowPanel(kCourageScreenHints[0], false);
    ShowPanel(kCourageScreenHints[1], true);
    if (!courageTestManager) courageTestManager = Find<CourageTestManager>();
    if (courageTestManager && !courageTestManager->stages.empty() && target) {
        // Clears a card left by an earlier call, so copies do not pile up. Anything else placed
        // under the target goes with it.
        target->DestroyChildren();
        const Ref<CTStageInfo> stage = courageTestManager->stages.front();
        // A copy is lit rather than the card itself, so the stage list keeps its first entry and
        // nothing has to be put back afterwards.
        const Ref<CTStageInfo> copy = Instantiate(stage, target);
        copy->object->SetScale(1);
        // Lit in the place of the dimmed card, so that the screen shows one first stage and the hint points at it.
        copy->object->SetPosition(stage->object->Position());
        copy->object->SetAsFirstSibling();
        copy->SetArrow();
    }
    Sound();
}

void TutorialManager::CloseCourageTutorial() {
    ShowPanel(kCourageScreenHints[3], false);
    SaveIndex(TutorialStep::kExpedition);
    onTutorial = false;
    ReportTutorialStep(1);
    ShowOverlay(false);
}

// ---- The expedition

void TutorialManager::ToExpedition() {
    onTutorial = true;
    PlayDialog("Dialog_4");
}

void TutorialManager::ToExpeditionDial01(bool value) {
    if (tutorialIndex != TutorialStep::kExpedition) return;
    Start(HighlightExpedition(value));
}

Routine TutorialManager::HighlightExpedition(bool value) {
    co_await NextFrame();
    // Asked only when lifting: if another screen covers the menu, this pass ends here and the step
    // begins again once the menu is free.
    if (value && PutOffUntilMenu()) co_return;
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) co_return;
    const Ref<Object> button = FindObject("Button - Expedition");
    const Ref<Object> arrow = FindObject("Exp - Arrow - Mm Tutor");
    menu->btnExpedition->onRequire = false;
    if (value) {
        MoveUnder(button, blackOverlay, menu->expBtnMain);
        ShowPointer(arrow, Vec3::All(1));
    } else {
        PutBack(button, menu->expBtnMain);
        HidePointer(arrow);
        PlayDialogDirectly("Dialog_4-Exp_1");
    }
    // Unlike the courage step, the overlay follows value, so it is gone while the next dialogue
    // block plays.
    ShowOverlay(value);
}

void TutorialManager::ToExpeditionDial02(bool value) { Start(HighlightQuickClaim(value)); }

Routine TutorialManager::HighlightQuickClaim(bool value) {
    co_await NextFrame();
    const Ref<Object> button = FindObject("Button - QuickClaim");
    const Ref<Object> arrow = FindObject("Arrow - QClaim");
    const Ref<ExpeditionManager> expedition = Find<ExpeditionManager>();
    // Read before the wait below. It is an empty Ref when the expedition screen is not up.
    const Ref<Object> home = expedition ? expedition->expQCBtnParent : Ref<Object>();
    if (value) {
        // The screen starts the expedition afresh at this step, so the claim is always free and needs no way round.
        ShowSkip(false);
        co_await Seconds(kQuickClaimDelay);
        // The button was looked up before the delay, and the screen can close during it, so both
        // are tested again before anything is lifted.
        if (!button || !Find<ExpeditionManager>()) {
            // The player left the screen meanwhile: lead them back into it.
            Start(HighlightExpedition(true));
            co_return;
        }
        MoveUnder(button, blackOverlay, home);
        ShowPointer(arrow, Vec3::All(1));
        ShowOverlay(true);
    } else {
        PutBack(button, home);
        HidePointer(arrow);
        PlayDialogDirectly("Dialog_4-Exp_2");
        ShowOverlay(false);
    }
}

// The expedition steps show no numbered hint, so there is no panel to hide before the growth fund
// becomes the saved step.
void TutorialManager::ExpTutorialEnd() {
    SaveIndex(TutorialStep::kGrowthFund);
    onTutorial = false;
    ReportTutorialStep(1);
    ShowOverlay(false);
}
