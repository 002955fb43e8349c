// Shakes and zooms the run's camera.
#pragma once

#include "engine/scene/object.h"

class Camera;
class CameraRig;

class VirtualCameraManager : public Component {
public:
    Ref<CameraRig> _virtualCamera;
    float _shakeTime = 0.5f;       // seconds
    float _shakeIntensity = 0.1f;  // world units
    float zoomSpeed = 1;
    float camerazoomValue = 0;  // what one zoom adds to the camera's size
    float targetOrthoSize = 0;

    void ShakeCamera();
    // In for true, out for false. The steps add up.
    void ZoomCamera(bool zoomType);

    DESCRIBE(VirtualCameraManager, Component,
             FIELDS(_virtualCamera, _shakeTime, _shakeIntensity, zoomSpeed, camerazoomValue), STATE(targetOrthoSize))

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Camera> lens;
    float defaultAmplitude = 0, defaultFrequency = 0;
};
