/*
 * Answers a hit with a red flash and a camera shake, and passes zoom requests on to the camera.
 * GetHitEffect is the entry for hits: it shows the flash through SplashEffect, which then fades
 * and switches itself off frame by frame. Keys trigger the same effects by hand.
 */
#include "run/hero/player_visual_effect_manager.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "run/hero/virtual_camera_manager.h"

REGISTER(SplashEffect)
REGISTER(PlayerVisualEffectManager)

namespace {

constexpr Color kFlashColor = Color::Bytes(174, 8, 8);

}  // namespace

void SplashEffect::OnCreate() { _spriteRenderer = object->Get<Image>(); }

void SplashEffect::ShowSplash() {
    if (!_spriteRenderer) return;  // the run's screen has not been shown yet
    _spriteRenderer->color = kFlashColor;
    _spriteRenderer->SetEnabled(true);
}

void SplashEffect::OnFrame() {
    if (!_spriteRenderer->IsEnabled()) return;
    // With a _splashTime of 0.1 s, a frame of 0.02 s takes 0.2 off the alpha.
    _spriteRenderer->color.a -= Time::Delta() / _splashTime;
    if (_spriteRenderer->color.a <= 0) _spriteRenderer->SetEnabled(false);
}

void PlayerVisualEffectManager::OnFrame() {
    timer -= Time::Delta();
    if (Input::KeyPressed(Key::Space)) GetHitEffect();
    if (Input::KeyPressed(KeyOf('Z'))) CameraZoomOut();
    if (Input::KeyPressed(KeyOf('X'))) CameraZoomIn();
}

void PlayerVisualEffectManager::GetHitEffect() {
    // Holds back the flash but not the shake: with a duration of 2, hits at 0 s and 1 s flash once
    // and shake twice.
    if (timer < 0) {
        timer = duration;
        splashEffect->ShowSplash();
    }
    if (Prefs::GetInt(kNoShakePref) == 0) virtualCameraManager->ShakeCamera();
}

void PlayerVisualEffectManager::CameraZoomOut() { virtualCameraManager->ZoomCamera(false); }
void PlayerVisualEffectManager::CameraZoomIn() { virtualCameraManager->ZoomCamera(true); }
