// The menu's pop-up that presents the stage that the latest clear has opened.
#pragma once

#include "engine/scene/object.h"

class Animator;
class Image;
class Label;
struct StageStatus;
struct WorldModeData;

class PreviewUnlockStages : public Component {
public:
    Shared<WorldModeData> stageMode;
    Shared<StageStatus> stageStatus;
    Ref<Animator> stageIconMainMenu;
    Ref<Image> bgImage;
    Ref<Object> iconParent;
    Ref<Label> stageText, headerText, modeText;
    Ref<Object> tapToContinue;

    // Shows the stage in `stageMode`. The object must be active.
    void SetupStagePreview(int stageLevel);

    DESCRIBE(PreviewUnlockStages, Component,
             FIELDS(bgImage, iconParent, stageText, headerText, modeText, tapToContinue))

private:
    Routine TapToContinue();
};
