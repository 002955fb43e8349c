/*
 * Eases the camera's size towards a target that each zoom moves, and shakes the rig by raising its
 * amplitude and frequency for a short time.
 */
#include "run/hero/virtual_camera_manager.h"

#include "engine/base/clock.h"
#include "engine/render/camera.h"

REGISTER(VirtualCameraManager)

namespace {

constexpr float kShakeFrequency = 10;

}  // namespace

void VirtualCameraManager::OnCreate() {
    lens = _virtualCamera->object->Get<Camera>();
    targetOrthoSize = lens->size;
    // Read once, before any shake, so a shake that starts during another cannot take the raised
    // values for the defaults.
    defaultAmplitude = _virtualCamera->shakeAmplitude;
    defaultFrequency = _virtualCamera->shakeFrequency;
}

void VirtualCameraManager::OnFrame() { lens->size = Lerp(lens->size, targetOrthoSize, zoomSpeed * Time::Delta()); }

void VirtualCameraManager::ShakeCamera() {
    _virtualCamera->shakeAmplitude = _shakeIntensity;
    _virtualCamera->shakeFrequency = kShakeFrequency;
    After(_shakeTime, [this] {
        _virtualCamera->shakeAmplitude = defaultAmplitude;
        _virtualCamera->shakeFrequency = defaultFrequency;
    });
}

void VirtualCameraManager::ZoomCamera(bool zoomType) {
    targetOrthoSize += zoomType ? -camerazoomValue : camerazoomValue;
}
