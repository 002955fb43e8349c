/*
 * Copies the level once, at creation, so the WorldModeCarrier has to exist before it.
 */
#include "run/stage/stage_progress.h"

#include "engine/scene/find.h"
#include "stages/progress/world_mode_carrier.h"

REGISTER(StageProgress)

void StageProgress::OnCreate() {
    worldModeCarrier = Find<WorldModeCarrier>();
    multiplierStage = worldModeCarrier->stageLevel;
}
