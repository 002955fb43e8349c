// The last step: extreme mode, once its gate stage is cleared.
#include "core/actions.h"
#include "core/debug_logger.h"
#include "engine/motion/animator.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/dialog_controller.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/run_prefs.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/selection/stages.h"

namespace {

// Introduces extreme mode on the main menu, from the unlock animation to the lit play button.
// ToExtreme resets the mode and starts the talk, and the ExtremeAfterDialog methods then carry the
// stage card from the shade through the hint panels and back to the shade, this time with the play
// button. The card's home is recorded when it is first lifted, so the later moves only change its
// parent. CloseExtremeTutorial returns everything and saves the tutorial as finished.
constexpr int kModeSwitchHint = 14, kExtremePlayHint = 15;

constexpr char kStageCard[] = "Content Stage - Mm Tutor";
constexpr char kModeArrow[] = "Extreme - Arrow - Tutorial";
constexpr char kPlayButton[] = "Play - Button - Mm Tutor";
constexpr char kPlayArrow[] = "Play - Arrow - Mm Tutor";

// A missing menu or button is passed over, so callers can hand in the result of Menu() unchecked.
void AllowModeSwitch(const Ref<MainMenuManager>& menu, bool allow) {
    if (menu && menu->btn_ParentExtremeMode) menu->btn_ParentExtremeMode->interactable = allow;
}

}  // namespace

// The map must not be null, as it is used unchecked; CheckTutorialProgress returns early when
// there is none.
void TutorialManager::ToExtreme(Ref<MapModeManager> map) {
    onTutorial = true;
    DebugLogger::Log("Entering Extreme Tutor");
    PlayDialog("Dialog_2");
    // The saved value and the map's mode are both set to 0 before the menu's stage view is set up
    // again.
    Prefs::SetInt(RunPrefs::kStageIndex, 0);
    map->modeIndex = Prefs::GetInt(RunPrefs::kStageIndex);
    if (GameManager::instance) GameManager::instance->gameplayUIManager->FirstKillAndCoinSetup();
    Actions::SetupStageViewOnMainMenu();
    if (const Ref<MainMenuManager> menu = Menu()) menu->CheckPlayButtonFromSwitchingMode();
    if (const Ref<Object> card = Named(kStageCard)) {
        if (const Ref<Stages> stage = card->Get<Stages>()) stage->CheckRewardToClaim();
    }
}

void TutorialManager::ExtremeAfterDialog1() {
    DebugLogger::Log("Extreme after Dialog 1");
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) return;
    if (menu->stageAnim) {
        // The animator is enabled first, because a disabled one would not advance the clip.
        menu->stageAnim->SetEnabled(true);
        menu->stageAnim->Play("Anim - Unlock Extrem Mode_Locked");
    }
    Start(UnlockExtremeAnimation());
}

// Times the unlock: the unlocked clip starts at 0.25 s, the particles at 1.15 s, and the mode
// switch opens at about 1.3 s.
Routine TutorialManager::UnlockExtremeAnimation() {
    DebugLogger::Log("Extreme Play Anim 1");
    co_await Seconds(0.25f);
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) co_return;
    if (menu->stageAnim) menu->stageAnim->Play("Anim - Unlock Extrem Mode_Unlocked");
    Sound("SFXColorBomb");
    co_await Seconds(0.9f);
    if (menu->stagePar) menu->stagePar->Play();
    co_await Seconds(0.15f);
    AllowModeSwitch(menu, true);
    if (const Ref<DialogController> dialog = Find<DialogController>(); dialog && dialog->panelBG) {
        dialog->ShowBackground(true);
        dialog->panelBG->SetActive(true);
    }
    menu->FinishExtremeTutorial();
}

// Lifts the stage card onto the shade and points at the mode switch. Without a menu the card stays
// where it is, as its home would be unknown.
void TutorialManager::ExtremeAfterDialog2() {
    DebugLogger::Log("Extreme after Dialog 2");
    const Ref<MainMenuManager> menu = Menu();
    ShowOverlay(true);
    if (menu) MoveUnder(Named(kStageCard), blackOverlay, menu->plyContentMain);
    ShowPointer(Named(kModeArrow), Vec3::All(1));
    AllowModeSwitch(menu, true);
    Sound();
}

// Takes the number of the hint to show and hides the one before it: 14 replaces 13, and 15
// replaces 14. At 14 the mode has been switched, so the arrow goes and the switch is locked.
void TutorialManager::ExtremeAfterDialog3(int index) {
    DebugLogger::Log("Extreme after Dialog 3");
    if (index == kModeSwitchHint) {
        HidePointer(Named(kModeArrow));
        AllowModeSwitch(Menu(), false);
    }
    ShowPanel(index, true);
    // The card changes panel before the old one is hidden, or it would disappear with it.
    if (const Ref<Object> card = Named(kStageCard)) card->SetParent(Panel(index));
    ShowPanel(index - 1, false);
    Sound();
}

void TutorialManager::ExtremeAfterDialog4() {
    DebugLogger::Log("Extreme after Dialog 4");
    const Ref<MainMenuManager> menu = Menu();
    if (!menu) return;
    // Looked up before the records are cleared below, since Named searches those first.
    const Ref<Object> card = Named(kStageCard);
    const Ref<Object> arrow = Named(kPlayArrow);
    const Ref<Object> play = Named(kPlayButton);
    if (card) card->SetParent(blackOverlay);
    if (arrow) arrow->SetScale(1);
    if (play) play->SetParent(blackOverlay);
    // Rebuilds the records for a skip: card and play button carry their homes, while the arrow is
    // only scaled to 0. An object that was not found leaves an empty record, which SkipTutorial
    // passes over.
    tutorialObjects.clear();
    tutorialObjects.push_back({.mainObject = card, .mainParent = menu->plyContentMain});
    tutorialObjects.push_back({.mainObject = arrow, .reScale = true});
    tutorialObjects.push_back({.mainObject = play, .mainParent = menu->plyBtnMain});
    ShowPanel(kExtremePlayHint, false);
    Sound();
}

void TutorialManager::CloseExtremeTutorial() {
    HidePointer(Named(kPlayArrow));
    if (const Ref<MainMenuManager> menu = Menu()) {
        PutBack(Named(kPlayButton), menu->plyBtnMain);
        PutBack(Named(kStageCard), menu->plyContentMain);
    }
    // Saved before the report, whose label shows the current index.
    SaveIndex(TutorialStep::kFinished);
    onTutorial = false;
    ReportTutorialStep(1);
    ShowOverlay(false);
}
