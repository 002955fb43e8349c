// The switch between normal and extreme mode.
#include <fmt/core.h>

#include "core/debug_logger.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/hub/main_menu_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/tutorial/tutorial_steps.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/selection/stages.h"

using GlobalEnum::StageMode;

namespace {

// Positions in bgSprite, which are read with at(), so the scene must supply at least three sprites
// or switching throws.
constexpr int kNormalBackground = 0, kChallengeBackground = 1, kExtremeBackground = 2;
// Distance from the middle: the knob rests at -52.5 in normal mode and at 52.5 in extreme.
constexpr float kKnobTravel = 52.5f;
constexpr float kSlideTime = 0.5f, kFadeTime = 0.35f, kTextDelay = 0.15f;  // seconds
constexpr int kExtremeHintPanel = 14;

// The newest tween wins only while it lasts, so a delayed older one must not outlive a quick second tap.
Tween FadeTo(Ref<Tinted> target, bool shown, float seconds) {
    // Covers every tween on the target, including one still waiting out its delay. The new tween
    // is returned so that the caller can add a delay of its own.
    Tween::KillAll(target);
    return Tween::Fade(target, shown ? 1 : 0, seconds);
}

}  // namespace

void MainMenuManager::SwitchModeButton() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial->onTutorial && tutorial->tutorialIndex == TutorialStep::kExtreme) {
        tutorial->ExtremeAfterDialog3(kExtremeHintPanel);
    }
    // Passes the mode being left, not the one wanted; SwitchStageMode goes to the other.
    SwitchStageMode(mapModeManager->stageMode);
}

void MainMenuManager::ShowExtremeHint() {
    // The text is looked up at run time, hence fmt::runtime. Each translation has to keep one
    // valid {} for the stage number, as a malformed format string throws.
    extremeHintText->SetText(
        fmt::format(fmt::runtime(Localization::Text("Extreme: clear stage {}")), mapModeManager->UnlockExtremeMode()));
}

void MainMenuManager::UnlockExtremeMode() {
    // In spite of its name, this call returns the number of the stage that opens extreme mode,
    // counted from 1. With a gate at 10, a lastStage of 9 stops below, and a lastStage of 10 leads
    // to the status at index 9.
    const int gateStage = mapModeManager->UnlockExtremeMode();
    ShowExtremeHint();
    if (mapModeManager->lastStage < gateStage) return;
    if (mapModeManager->stageStatus.at(gateStage - 1)->status != StageStatus::kCleared) return;

    btn_LockedExtremeMode->SetActive(false);
    btn_NormalMode->SetActive(true);
    btn_ParentExtremeMode->object->SetActive(true);
    // Names extreme as the mode being left, so the menu ends up in normal mode. Every successful
    // call does this, even if the player had extreme mode on.
    SwitchStageMode(StageMode::ExtremeMode);
}

void MainMenuManager::SwitchStageMode(StageMode modeBeingLeft) {
    // Challenge and courage modes have no counterpart to switch to, so they are left as they are.
    if (modeBeingLeft != StageMode::NormalMode && modeBeingLeft != StageMode::ExtremeMode) return;
    const bool extreme = modeBeingLeft == StageMode::NormalMode;
    // Must be set before the calls below, because CheckPlayButtonFromSwitchingMode reads it to
    // decide whether the stage is locked.
    mapModeManager->stageMode = extreme ? StageMode::ExtremeMode : StageMode::NormalMode;
    bgImage->sprite = bgSprite.at(extreme ? kExtremeBackground : kNormalBackground);
    ShowModeSwitch(extreme);
    mapModeManager->stage->EnableDisableFire(extreme);
    mapModeManager->stage->ShowStateOfCurrentMode();
    CheckPlayButtonFromSwitchingMode();
}

void MainMenuManager::ShowModeSwitch(bool extreme) {
    for (const Ref<Object>& knob : {normalModeIcon, extremeModeIcon}) {
        Tween::AnchoredMoveX(knob, extreme ? kKnobTravel : -kKnobTravel, kSlideTime);
    }
    FadeTo(normalModeImage, !extreme, kFadeTime);
    FadeTo(normalModeSkullImage, !extreme, kFadeTime);
    FadeTo(normalModeBg, !extreme, kSlideTime);
    // The text that goes away waits while the new one starts at once. Towards extreme, the normal
    // text starts at 0.15 s and ends at 0.5 s, together with the knob's slide.
    FadeTo(normalText, !extreme, kFadeTime).SetDelay(extreme ? kTextDelay : 0);
    FadeTo(extremeModeImage, extreme, kFadeTime);
    FadeTo(extremeModeSkullImage, extreme, kFadeTime);
    FadeTo(extremeModeBg, extreme, kSlideTime);
    FadeTo(extremeText, extreme, kFadeTime).SetDelay(extreme ? 0 : kTextDelay);
}

// Call it after a change to the mode, the shown stage, hasSettled or isLaunching, as nothing here
// watches them. Only a locked extreme stage greys the button out; during settling and launching it
// is disabled but keeps its look.
void MainMenuManager::CheckPlayButtonFromSwitchingMode() {
    const bool locked = mapModeManager->stageMode == StageMode::ExtremeMode &&
                        mapModeManager->stage->stageStats->exMode_Status == StageStatus::kLocked;
    playButton->interactable = hasSettled && !isLaunching && !locked;
    playButton->greysOut = locked;
}

void MainMenuManager::FinishExtremeTutorial() {
    DebugLogger::Log("Finish Extreme Tutor");
    for (const Ref<Object>& part : stageObj) part->SetActive(false);
    stageAnim->SetEnabled(false);
}

void MainMenuManager::HideMainMenuUI() {
    for (const Ref<Object>& part : hideObjectOnChallenge) part->SetActive(false);
    bgImage->sprite = bgSprite.at(kChallengeBackground);
}

std::function<void()> MainMenuManager::HidingMainMenuUI() {
    // The callback runs later, when the menu may already be gone, so it holds a Ref and tests it
    // then instead of using a bare this.
    return [menu = Ref<MainMenuManager>(this)] {
        if (menu) menu->HideMainMenuUI();
    };
}

void MainMenuManager::ShowMainMenuUI() {
    for (const Ref<Object>& part : hideObjectOnChallenge) part->SetActive(true);
    // stageMode is not changed by hiding the menu, so it still tells which background to restore.
    // Anything but NormalMode gets the extreme one.
    const bool normal = mapModeManager->stageMode == StageMode::NormalMode;
    bgImage->sprite = bgSprite.at(normal ? kNormalBackground : kExtremeBackground);
}
