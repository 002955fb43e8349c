// The menu's pop-up that presents the stage that the latest clear has opened.
#pragma once

#include "stages/selection/stage_face.h"

struct StageStatus;

class PreviewUnlockStages : public StageFace {
public:
    Shared<StageStatus> stageStatus;
    Ref<Object> tapToContinue;

    // Shows the stage in `stageMode`. The object must be active.
    void SetupStagePreview(int stageLevel);

    DESCRIBE(PreviewUnlockStages, StageFace, FIELDS(tapToContinue))

private:
    Routine TapToContinue();
};
