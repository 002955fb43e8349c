/*
 * Presents a newly opened stage with a reward sound, and hides the tap prompt for the first two
 * seconds.
 */
#include "stages/selection/preview_unlock_stages.h"

#include "core/audio/audio_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(PreviewUnlockStages)

void PreviewUnlockStages::SetupStagePreview(int stageLevel) {
    PlayEffect("SFXReward");
    ShowFace(stageLevel);
    Start(TapToContinue());
}

Routine PreviewUnlockStages::TapToContinue() {
    tapToContinue->SetActive(false);
    co_await Seconds(2);
    tapToContinue->SetActive(true);
}
