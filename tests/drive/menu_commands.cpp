// Into a run the way a player goes: through the stage carousel and the play button.
#include "core/scene_names.h"
#include "drive/driver.h"
#include "drive/report.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_probe.h"
#include "menu/hub/main_menu_manager.h"
#include "stages/progress/map_mode_manager.h"
#include "stages/selection/preview_unlock_stages.h"
#include "stages/selection/stage_selection_manager.h"

namespace {

constexpr float kSwipeTime = 0.1f, kPopInTime = 0.4f;  // seconds

// Lets the game play on until the condition holds, and fails with the given words when it does not
// within the driver's patience.
void Await(Driver& driver, const std::function<bool()>& condition, const std::string& failure) {
    if (!driver.PlayUntil(condition)) Driver::Fail(failure);
}

// Goes through the script's own "until" command, so the name must be quoted to survive the
// splitting into words.
void TapWhenShown(Driver& driver, const std::string& name) {
    driver.Run("until button " + Quoted(name));
    driver.Tap(name);
}

// A scene may be loaded while the transition still lies over it, where a tap would not reach it.
bool IsUncovered(std::string_view scene) {
    return Scenes::IsLoaded(scene) && !Scenes::IsLoaded(SceneName::sceneTransition);
}

void DismissPopUps(Driver& driver) {
    if (Find<MainMenuManager>()->panelOffline->IsActive()) {
        // The panel gets time to finish popping in before its button is tapped.
        driver.Play(kPopInTime);
        driver.Tap("Panel - Offline/Panel/Close");
    }
    if (Find<PreviewUnlockStages>()) TapWhenShown(driver, "New Stage/Continue");
}

// In the mode that the menu shows.
void OpenStage(int number) {
    // Stages count from 1 and the status list from 0, hence the "stage - 1" here. The caller has
    // checked the range.
    MapModeManager& map = *MapModeManager::instance;
    const bool normal = map.stageMode == GlobalEnum::StageMode::NormalMode;
    const auto statusOf = [&](int stage) {
        return normal ? map.stageStatus.at(stage - 1)->status : map.stageStatus.at(stage - 1)->exMode_Status;
    };
    if (statusOf(number) != StageStatus::kLocked) return;
    // Clears what comes before the wanted stage and leaves cleared stages untouched. For stage 4
    // with only stage 1 cleared, it marks 2 and 3.
    for (int stage = 1; stage < number; ++stage) {
        if (statusOf(stage) != StageStatus::kCleared) map.UpdateAndSaveStageStatus(stage, 1, StageStatus::kCleared);
    }
}

void SelectStage(Driver& driver, int index) {
    TapWhenShown(driver, "Button - Stage Map");
    Await(driver, [] { return Scenes::IsLoaded(SceneName::_stageSelection); }, "the carousel did not open");
    const Ref<StageSelectionManager> carousel = Find<StageSelectionManager>();
    // The number of taps is fixed before the first one: from index 2 to 5 it is three taps on
    // Next, from 5 to 2 three on Previous. The pause before each tap leaves time for the swipe
    // before it.
    for (int steps = std::abs(index - carousel->selectedIndex); steps > 0; --steps) {
        driver.Play(kSwipeTime);
        driver.Tap(carousel->selectedIndex < index ? "Steps/Next" : "Steps/Previous");
    }
    TapWhenShown(driver, "Selection Footer/Select");
}

void Stage(Driver& driver, const Line& line) {
    Await(driver, [] { return IsUncovered(SceneName::_mainMenu); }, "the menu is not open");
    const int number = line.Int(0);
    // Checked before OpenStage, which would otherwise look up a status outside the list.
    if (number < 1 || number > MapModeManager::instance->StageCount()) Driver::Fail("there is no such stage");
    DismissPopUps(driver);
    OpenStage(number);
    // The script's stage 3 is index 2 in the carousel.
    SelectStage(driver, number - 1);

    const Ref<MainMenuManager> menu = Find<MainMenuManager>();
    Await(driver, [menu] { return menu->playButton->interactable; }, "the play button stays off");
    TapWhenShown(driver, "Play - Button - Mm Tutor");
    // Looked at straight after the tap, while the menu still exists; the next wait lasts until it
    // is gone.
    if (!menu->isLaunching) Driver::Fail("the run did not start");
    // The reference turns empty when the menu is destroyed. The transition must be gone as well,
    // so that the next command meets an uncovered stage.
    Await(driver, [menu] { return !menu && !Scenes::IsLoaded(SceneName::sceneTransition); }, "the stage did not open");
}

// Past the pop-ups that a finished run may bring, such as the account's level-up.
void LeaveResult(Driver& driver, const Line&) {
    Await(driver, [] { return Scenes::IsLoaded(SceneName::gameplayResult); }, "there is no result screen");
    // The menu may be loaded while the result still shows, so both are asked.
    const auto isBack = [] {
        return IsUncovered(SceneName::_mainMenu) && !Scenes::IsLoaded(SceneName::gameplayResult);
    };
    // Counts played seconds in steps of 0.4, the time a pop-up gets to come in after each look.
    for (float waited = 0; !isBack(); waited += kPopInTime) {
        if (waited > Driver::kPatience) Driver::Fail("the menu did not come back");
        // At most one tap a round, with the level-up before the result's own button. When neither
        // can be reached, the round just waits.
        for (const char* name : {"AccountLevelUp/Panel/Continue", "Result/Continue"}) {
            if (const TapTarget target = UiProbe::Find(name); target.IsReachable()) {
                driver.TapAt(target.point);
                break;
            }
        }
        driver.Play(kPopInTime);
    }
}

const DriveCommand stage("stage", "N", Stage);
const DriveCommand leaveResult("leave-result", "", LeaveResult);

}  // namespace
