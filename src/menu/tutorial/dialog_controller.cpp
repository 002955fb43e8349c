/*
 * Plays the tutorial's dialogue blocks and hands control back to the tutorial when a block reaches
 * its DialogSwitch. On start it waits for the scene transition to finish, then plays the block
 * named by a preference. The switch command calls SwitchDialog, which runs the tutorial step for
 * that command and, for some steps, leaves the dialog scene open. Skipping uses the same route by
 * jumping within the block to its marked switch.
 */
#include "menu/tutorial/dialog_controller.h"

#include "core/audio/audio_manager.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "menu/tutorial/tutorial_manager.h"
#include "run/game_manager.h"

REGISTER(DialogController)
REGISTER(DialogSwitch)
REGISTER(DialogPause)
REGISTER(DialogObjectActive)

namespace {

constexpr float kStartDelay = 0.15f;               // seconds after a transition has uncovered the screen
constexpr char kOverVisibleScreen[] = "Dialog_3";  // shown over the courage test, without the dim

using Command = GlobalEnum::DialogCommand;

}  // namespace

void DialogController::OnStart() {
    audioManager = AudioManager::instance;
    sceneController = SceneController::instance;
    tutorialManager = TutorialManager::Instance();
    // The volumes are copied once, so a later change in the audio manager does not reach these
    // sources. Without a manager both stay at 1.
    if (audioManager) {
        _statBGM = audioManager->bgmValue;
        _statSFX = audioManager->sfxValue;
    }
    if (_audioBGM) _audioBGM->volume = _statBGM;
    if (_audioSFX) _audioSFX->volume = _statSFX;
    Start(WaitForTransition());
}

Routine DialogController::WaitForTransition() {
    // A transition that was asked for in the same frame as this scene counts too.
    while (Scenes::IsLoaded(SceneName::sceneTransition) || Scenes::IsLoading(SceneName::sceneTransition)) {
        co_await NextFrame();
    }
    co_await Seconds(kStartDelay);
    // Read after the wait, so a block name stored during the transition is still picked up.
    currDial = Prefs::GetString(kBlockKey);
    PlayDialog(currDial);
}

void DialogController::ShowBackground(bool show) {
    if (!panelBG) return;
    // Only the image is switched, so the panel object and whatever lies under it stay active.
    if (const Ref<Image> image = panelBG->Get<Image>()) image->SetEnabled(show);
}

void DialogController::PlayDialog(const std::string& chapterName) {
    if (panelBG) {
        ShowBackground(chapterName != kOverVisibleScreen);
        panelBG->SetActive(true);
    }
    currBlock = _flowchart ? _flowchart->FindBlock(chapterName) : Ref<FlowBlock>();
    if (!currBlock) {
        if (_flowchart) _flowchart->ExecuteBlock(chapterName);  // logs what is missing
        // An empty list leaves SkipDialog with nothing to jump to, instead of the commands of the
        // block before.
        commandLists.clear();
        return;
    }
    currBlock->Execute();
    commandLists = currBlock->Commands();
}

void DialogController::SkipDialog() {
    PlayEffect("SFXButton");
    for (const Ref<FlowCommand>& command : commandLists) {
        // A cheap filter by name; the cast below still confirms the type. A marked switch is used
        // only while the block is running.
        if (!command || command->LocationIdentifier().find("DialogSwitch") == std::string::npos) continue;
        const Ref<DialogSwitch> jump = command.As<DialogSwitch>();
        if (!jump || !jump->IsAction() || !currBlock || !currBlock->IsExecuting()) continue;
        // The block is stopped before it is started again at the switch's index, so the commands
        // in between are passed over. The loop does not end after a jump, so a block should mark a
        // single switch.
        currBlock->Stop();
        currBlock->Execute(command->CommandIndex());
    }
}

// Needs the tutorialManager that OnStart sets. A step that continues on the same screen sets close
// to false, which keeps the dialog scene loaded for the talk that follows; the others close it.
void DialogController::SwitchDialog(GlobalEnum::DialogCommand command) {
    TutorialManager& tutorial = *tutorialManager;
    bool close = true;
    switch (command) {
        case Command::Dial01_PlayTutorial: tutorial.AfterGameplayDialog(0); break;
        case Command::Dial02_ExtremeAnim:
            ShowBackground(false);
            tutorial.ExtremeAfterDialog1();
            close = false;
            break;
        case Command::Dial03_ExtremeIcon: tutorial.ExtremeAfterDialog2(); break;
        case Command::Dial04_Chest1:
            ShowBackground(false);
            tutorial.TutorialChest2(0);
            close = false;
            break;
        // Unlike Dial04_Chest1, this step takes the dim away and closes the scene as well.
        case Command::Dial04_Chest2:
            ShowBackground(false);
            tutorial.TutorialChest2(5);
            break;
        case Command::Dial05_Vorgan: tutorial.AfterVorganDialog1(); break;
        case Command::Dial06_Courage: tutorial.CloseCourageTutorial(); break;
        case Command::Dial07_Expedition:
            ShowBackground(false);
            tutorial.ToExpeditionDial01(true);
            close = false;
            break;
        case Command::Dial07_Expedition2:
            ShowBackground(false);
            tutorial.ToExpeditionDial02(true);
            close = false;
            break;
        case Command::Dial07_Expedition3: tutorial.ExpTutorialEnd(); break;
        case Command::Dial08_Growth1:
            tutorial.ToFund01(true);
            ShowBackground(false);
            close = false;
            break;
        case Command::Dial08_Growth2:
            tutorial.ToFund02();
            ShowBackground(false);
            close = false;
            break;
        case Command::Dial08_Growth3:
            tutorial.ToFund06();
            ShowBackground(false);
            close = false;
            break;
        case Command::Dial08_Growth4: tutorial.ToFund011(); break;
        // A command without a case here returns at once, so the scene stays open.
        default: return;
    }
    if (close) CloseDialog();
}

void DialogController::CloseDialog() { SceneController::instance->CloseScene(SceneName::dialog); }

// ---- The commands

void DialogSwitch::OnEnter() {
    if (dialogController) dialogController->SwitchDialog(dialogCommand);
    // Each of these commands has to call Continue, even when its target is absent, or the block
    // would stop at it.
    Continue();
}

void DialogPause::OnEnter() {
    // Without a GameManager there is no run to pause, and the dialogue simply goes on.
    if (GameManager::instance) GameManager::instance->onPause = isPause;
    Continue();
}

void DialogObjectActive::OnEnter() {
    if (objItem) objItem->SetActive(objValue);
    Continue();
}
