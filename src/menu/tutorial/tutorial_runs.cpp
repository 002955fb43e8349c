// The steps that take place in runs: the guided first run, and the first real stage with its villain.
#include "combat/pickups/chest_tracking.h"
#include "core/audio/audio_player.h"
#include "core/debug_logger.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/panels/panel_gameplay_result.h"
#include "run/run_prefs.h"
#include "run/stage/stage_event_manager.h"

namespace {

// The panels of these steps.
constexpr int kOpeningHints[] = {0, 1, 2};
// Panels 0 to 4 are also the values that AfterGameplayDialog and AfterGameplayButton take, so
// renumbering one of them also changes the case that its button reaches.
constexpr int kBossHint = 3, kResultReveal = 4, kFirstStageReveal = 19;
constexpr int kChestHint = 26, kChestCardsHint = 27, kChestSkillsHint = 28;

constexpr float kHideOverlayDelay = 0.25f;
constexpr float kRevealBeat = 0.5f, kRevealSettle = 1.1f;  // seconds

}  // namespace

// ---- The guided first run

void TutorialManager::ToGameplayTutorial() {
    onTutorial = true;
    ShowOverlay(true);
    if (const Ref<MainMenuManager> menu = Menu()) menu->StartGameplayTrialMode(tutorialWorldStageData);
    // The overlay raised above covers the menu for a quarter of a second while the trial run is
    // started.
    After(kHideOverlayDelay, [this] { DeactiveOverlay(); });
}

// Pauses the run and puts the panel numbered value over it; AfterGameplayButton, called with the
// same number, moves on from there.
void TutorialManager::AfterGameplayDialog(int value) {
    // After a skip the opening hint (0) and its follower (1) are dropped, while 2 and above still
    // pause and show their panel.
    if (onSkip && value < 2) return;
    DebugLogger::Log("AfterGameplayDialog " + ToText(value));
    HideAllPanels();
    Pause(true);
    ShowOverlay(true);
    onTutorial = true;
    ShowPanel(value, true);
    // Entry 2 of the list is the button, which stays locked until the rewards before it have
    // appeared.
    if (value == kResultReveal) StartTask(RevealRewards(rewardGameplayObj, 2));
}

// Plays the chest's sounds, then brings the items in one by one. The waits before the first add up
// to 0.5 + 0.5 + 1.1 = 2.1 seconds, and each item adds 0.5: with buttonItem 2, the items come at
// 2.1 and 2.6 and the button opens at 3.1. The list is taken by value, so that the routine has its
// own copy across the waits.
Routine TutorialManager::RevealRewards(std::vector<Ref<Object>> items, int buttonItem) {
    // Each pass starts from a closed chest.
    for (int i = 0; i < std::ssize(items); ++i) {
        // An empty entry is skipped here and in the second pass, where it takes no beat either.
        if (!items[i]) continue;
        // The button is locked rather than hidden. An entry at buttonItem without a Button
        // component is treated as a reward.
        if (const Ref<Button> button = items[i]->Get<Button>(); i == buttonItem && button) {
            button->interactable = false;
        } else {
            items[i]->SetActive(false);
        }
    }
    Sound("ChestDrop");
    co_await Seconds(kRevealBeat);
    Sound("SFXTicketOpen");
    co_await Seconds(kRevealBeat);
    Sound("SFXReward");
    co_await Seconds(kRevealSettle);
    for (int i = 0; i < std::ssize(items); ++i) {
        if (!items[i]) continue;
        if (const Ref<Button> button = items[i]->Get<Button>(); i == buttonItem && button) {
            button->interactable = true;
        } else {
            items[i]->SetActive(true);
            Sound("SFXRewardPop");
        }
        co_await Seconds(kRevealBeat);
    }
}

void TutorialManager::AfterGameplayButton(int value) {
    switch (value) {
        case 0:
        case 1:
            // Steps to the next hint: 1 hides panel 1 and shows panel 2. The last hint needs its
            // own case, since value + 1 would run past the end of the array.
            ShowPanel(kOpeningHints[value], false);
            ShowPanel(kOpeningHints[value + 1], true);
            break;
        case 2:
        case kBossHint:
            // The last opening hint and the boss hint both hand the run back to the player; only
            // what follows differs.
            Pause(false);
            ShowOverlay(false);
            onTutorial = false;
            ShowPanel(value, false);
            if (value == kBossHint) {
                if (const Ref<StageEventManager> events = Find<StageEventManager>()) events->TutorialBossGo();
            } else {
                ShowSkip(false);
            }
            break;
        case kResultReveal:
            ShowOverlay(false);
            onTutorial = false;
            ShowPanel(kResultReveal, false);
            // Leaving runs as a task of its own, so the index below is saved without waiting for
            // the result panel to reach the main menu.
            StartTask(LeaveGuidedRun());
            SaveIndex(TutorialStep::kEquipment);
            ReportTutorialStep(1);
            onGameplay = false;
            break;
        default: break;
    }
    // Reached for every value, including those that no case handles.
    Sound();
}

Routine TutorialManager::LeaveGuidedRun() {
    // Without a result panel in the scene this ends at once and the run is not left from here.
    if (const Ref<PanelGameplayResult> result = Find<PanelGameplayResult>()) co_await result->ToMainMenu();
}

// ---- Its chest

void TutorialManager::TutorialChest1() {
    if (onSkip) return;
    Pause(true);
    onTutorial = true;
    PlayDialog("Dialog_1-Chest_1");
    ShowSkip(true);
}

// Walks through the chest's hints in the order of value: the chest, back to play, the cards, the
// skills, the closing dialog, the end. onTutorial stays set from TutorialChest1 until value 5,
// also while the run goes on after value 1.
void TutorialManager::TutorialChest2(int value) {
    // After a skip 5 still passes, so that onTutorial is cleared and the skip button hidden.
    if (onSkip && value < 5) return;
    switch (value) {
        case 0:
            LightChestArrows(true);
            ShowPanel(kChestHint, true);
            ShowOverlay(true);
            break;
        case 1:
            LightChestArrows(false);
            ShowPanel(kChestHint, false);
            ShowOverlay(false);
            ShowSkip(false);
            // The run goes on here so that the hero can walk to the chest; the overlay comes back
            // with value 2.
            Pause(false);
            break;
        case 2:
            ShowOverlay(true);
            ShowPanel(kChestCardsHint, true);
            ShowSkip(true);
            break;
        case 3:
            ShowPanel(kChestCardsHint, false);
            ShowPanel(kChestSkillsHint, true);
            break;
        case 4:
            ShowPanel(kChestSkillsHint, false);
            ShowOverlay(false);
            PlayDialogDirectly("Dialog_1-Chest_2");
            break;
        case 5:
            onTutorial = false;
            ShowSkip(false);
            break;
        default: break;
    }
    Sound();
}

// The chest falls about the middle of the beach, often out of sight of a hero who has walked: its hint lifts the
// run's chest arrows above the overlay, so that the one it talks about shows where to walk, or hovers over the chest.
// A skip puts them back with the rest of what the step lifted; the bubble they keep clear of hides then.
void TutorialManager::LightChestArrows(bool light) {
    const Ref<PickableChestTracking> arrows = Find<PickableChestTracking>();
    if (!arrows) return;
    if (light) {
        // Read before the move, which changes the parent that PutBack needs later.
        chestArrowsHome = arrows->object->Parent();
        MoveUnder(arrows->object, blackOverlay, chestArrowsHome);
        // The hint stands at the top, and the arrows below it.
        const Ref<Object> hint = Panel(kChestHint);
        arrows->keepClearOf = hint ? hint->FindChild("Bubble") : Ref<Object>();
    } else if (chestArrowsHome) {
        PutBack(arrows->object, chestArrowsHome);
        // Cleared so that a second call with false finds nothing to put back.
        chestArrowsHome = {};
        arrows->keepClearOf = {};
    }
}

// ---- The first real stage

void TutorialManager::VorganDialog1() {
    Pause(true);
    onTutorial = true;
    PlayDialog("Dialog_1-Vorgan");
}

void TutorialManager::AfterVorganDialog1() {
    // Stored when the dialog is over, not when VorganDialog1 starts it.
    Prefs::SetInt(RunPrefs::kVorganDialogSeen, 1);
    Pause(false);
    onTutorial = false;
    if (GameManager::instance) GameManager::instance->gameplayUIManager->OpenGameOver(true);
}

Routine TutorialManager::AfterFirstStageReveal() {
    co_await NextFrame();
    onTutorial = true;
    ShowOverlay(true);
    ShowPanel(kFirstStageReveal, true);
    // Entry 3 is the button here. With three rewards before it, it opens after 2.1 + 3 * 0.5 = 3.6
    // seconds.
    co_await RevealRewards(rewardGameplayObj2, 3);
}

void TutorialManager::CloseAfterFirstStage() {
    ShowPanel(kFirstStageReveal, false);
    SaveIndex(TutorialStep::kChallenge);
    onTutorial = false;
    ReportTutorialStep(1);
    ShowOverlay(false);
    // The saved index is kChallenge (7), while the running one moves on to kCourage (8) ahead of
    // the two checks that follow.
    tutorialIndex = TutorialStep::kCourage;
    CheckTutorialProgress();
    if (const Ref<MainMenuManager> menu = Menu()) menu->TutorialCheck();
    Sound();
}
