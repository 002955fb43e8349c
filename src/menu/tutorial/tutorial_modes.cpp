// The courage test and the expedition, and the challenge step that the tutorial passes over.
#include "core/record/player_info.h"
#include "engine/scene/find.h"
#include "menu/hub/button_checking.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "missions/expedition/expedition_manager.h"

namespace {

constexpr int kChallengeButtonHint = 20;
constexpr int kCourageButtonHint = 29, kCourageScreenHints[] = {30, 31, 32, 33};
constexpr float kQuickClaimDelay = 0.5f;  // seconds

}  // namespace

// ---- The challenge, which the tutorial never starts: index 7 always moves on to the courage test

void TutorialManager::ToChallenge(bool) {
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

void TutorialManager::ChallengeTutorial(int) {}

void TutorialManager::CloseChallengeTutorial() {
    SaveIndex(TutorialStep::kCourage);
    onTutorial = false;
    ReportTutorialStep(1);
    ShowOverlay(false);
}

// ---- The courage test, online only

void TutorialManager::ToCourage(bool value) {
    playerInfo = PlayerInfo::instance;
    if (playerInfo->onOffline || tutorialIndex != TutorialStep::kCourage) return;
    Start(HighlightCourage(value));
}

Routine TutorialManager::HighlightCourage(bool value) {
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
    ShowOverlay(true);
}

void TutorialManager::CourageTutorial(int value) {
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

void TutorialManager::CourageTutorialAt(Ref<Object>) {
    ShowPanel(kCourageScreenHints[0], false);
    ShowPanel(kCourageScreenHints[1], true);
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
    ShowOverlay(value);
}

void TutorialManager::ToExpeditionDial02(bool value) { Start(HighlightQuickClaim(value)); }

Routine TutorialManager::HighlightQuickClaim(bool value) {
    co_await NextFrame();
    const Ref<Object> button = FindObject("Button - QuickClaim");
    const Ref<Object> arrow = FindObject("Arrow - QClaim");
    const Ref<ExpeditionManager> expedition = Find<ExpeditionManager>();
    const Ref<Object> home = expedition ? expedition->expQCBtnParent : Ref<Object>();
    if (value) {
        ShowSkip(false);
        co_await Seconds(kQuickClaimDelay);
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

void TutorialManager::ExpTutorialEnd() {
    SaveIndex(TutorialStep::kGrowthFund);
    onTutorial = false;
    ReportTutorialStep(1);
    ShowOverlay(false);
}
