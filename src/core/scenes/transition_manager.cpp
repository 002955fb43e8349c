/*
 * Plays the visible side of a scene change as one routine, started as soon as the transition scene
 * starts. The controller does the swapping; the two meet through its sceneLoaded flag.
 */
#include "core/scenes/transition_manager.h"

#include "core/audio/audio_player.h"
#include "core/scenes/scene_controller.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"

REGISTER(TransitionManager)

namespace {

constexpr float kMaskSeconds = 0.5f;
constexpr float kSecondsBeforeSwap = 1;
constexpr float kOpenScale = 30;

}  // namespace

void TransitionManager::OnStart() {
    if (!audioPlayer) audioPlayer = Find<AudioPlayer>();
    Start(Transition());
}

Routine TransitionManager::Transition() {
    const Ref<SceneController> controller = SceneController::instance;
    if (audioPlayer) audioPlayer->PlaySFX("SFXJinglePavo");
    Tween::Scale(iconMask, 0, kMaskSeconds).SetEase(Ease::OutFlash);
    // The mask is shut after 0.5 s of this second, so the old scene is closed out of sight.
    co_await Seconds(kSecondsBeforeSwap);

    controller->CloseSceneAfterTransition();
    co_await Until([controller] { return controller->sceneLoaded; });

    Tween::Scale(iconMask, kOpenScale, kMaskSeconds).SetEase(Ease::OutFlash);
    // Waits out the tween, since closing this scene takes the mask with it.
    co_await Seconds(kMaskSeconds);
    controller->CloseTransitionScene();
}
