// What every picture of a stage shows. The stage cards and the new-stage pop-up build on it.
#pragma once

#include "engine/scene/object.h"

class Animator;
class Image;
class Label;
struct WorldModeData;

class StageFace : public Component {
public:
    Ref<Image> bgImage;  // optional
    Ref<Object> iconParent;
    Ref<Label> stageText, headerText, modeText;

    Shared<WorldModeData> stageMode;
    Ref<Object> stageIconMainMenu;  // the copy of the stage's world icon
    Ref<Animator> animator;         // of that icon

    DESCRIBE(StageFace, Component, FIELDS(bgImage, iconParent, stageText, headerText, modeText))

protected:
    // Shows `stageMode` under this number.
    void ShowFace(int stageNumber);
};
