/*
 * Draws a stage from the `stageMode` that the caller has set: icon, number, names and optional
 * background. It can be called again to show another stage.
 */
#include "stages/selection/stage_face.h"

#include "core/common/utility_tools.h"
#include "core/effects/ui_effects.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "run/stage/world_mode_data.h"
#include "stages/progress/map_mode_manager.h"

REGISTER(StageFace)

void StageFace::ShowFace(int stageNumber) {
    // Without this, each further call would leave another icon under `iconParent`.
    if (stageIconMainMenu) stageIconMainMenu->Destroy();
    stageIconMainMenu = Instantiate(stageMode->worldIcon, iconParent);
    animator = stageIconMainMenu->Get<Animator>();
    stageText->SetText(stageNumber);
    headerText->SetText(stageMode->worldName);
    // The layout's name follows the language, even when it changes while the face is shown.
    Ref<LocalizationText> modeName = modeText->object->Get<LocalizationText>();
    if (!modeName) modeName = modeText->object->Add<LocalizationText>();
    modeName->id = UtilityTools::GetPrettyName(stageMode->worldMode);
    modeName->DetectLanguage();
    // The mode's value is the index, so `bgSpriteMode` needs a sprite at that place; at() throws
    // if there is none.
    if (bgImage) bgImage->sprite = MapModeManager::instance->bgSpriteMode.at(static_cast<int>(stageMode->worldMode));
}
