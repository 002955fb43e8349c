// The driver of the scene "Dialog", which holds the tutorial's story dialogues as blocks of one flowchart. Each block
// ends with a DialogSwitch, which hands on to the tutorial's next operation.
#pragma once

#include <string>
#include <vector>

#include "core/global_enum.h"
#include "engine/dialogue/flowchart.h"

class AudioManager;
class AudioSource;
class Image;
class SceneController;
class TutorialManager;

class DialogController : public Component {
public:
    // The preference that names the block to play when the scene comes up.
    static constexpr char kBlockKey[] = "Tutor_Dial";

    Ref<Flowchart> _flowchart;
    Ref<AudioSource> _audioBGM, _audioSFX;
    Ref<Object> panelBG;
    Ref<AudioManager> audioManager;
    Ref<SceneController> sceneController;
    Ref<TutorialManager> tutorialManager;
    std::vector<Ref<FlowCommand>> commandLists;
    Ref<FlowBlock> currBlock;
    float _statBGM = 1, _statSFX = 1;
    std::string currDial;

    void PlayDialog(const std::string& chapterName);
    void SkipDialog();
    void SwitchDialog(GlobalEnum::DialogCommand command);
    void CloseDialog();
    // The dim behind the talk, which some of the tutorial's steps take away while the player looks at the screen.
    void ShowBackground(bool show);

    DESCRIBE(DialogController, Component, FIELDS(_flowchart, _audioBGM, _audioSFX, panelBG), STATE(currBlock, currDial),
             ACTIONS(PlayDialog, SkipDialog, CloseDialog))

private:
    void OnStart() override;
    Routine WaitForTransition();
};

// The last command of a block: calls the tutorial's next operation. A skip jumps to the one that `isAction` marks.
class DialogSwitch : public FlowCommand {
public:
    Ref<DialogController> dialogController;
    GlobalEnum::DialogCommand dialogCommand{};
    bool isAction = false;

    bool IsAction() const { return isAction; }

    DESCRIBE(DialogSwitch, FlowCommand, FIELDS(dialogController, dialogCommand, isAction))

private:
    void OnEnter() override;
};

// Pauses or releases the run from inside a dialogue.
class DialogPause : public FlowCommand {
public:
    bool isPause = true;

    DESCRIBE(DialogPause, FlowCommand, FIELDS(isPause))

private:
    void OnEnter() override;
};

class DialogObjectActive : public FlowCommand {
public:
    Ref<Object> objItem;
    bool objValue = true;

    DESCRIBE(DialogObjectActive, FlowCommand, FIELDS(objItem, objValue))

private:
    void OnEnter() override;
};
