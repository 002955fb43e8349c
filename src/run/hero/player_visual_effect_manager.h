// What the screen does when the hero is hit or a boss arrives.
#pragma once

#include "engine/scene/object.h"

class Image;
class VirtualCameraManager;

// A red flash over the whole screen.
class SplashEffect : public Component {
public:
    float _splashTime = 0.1f;  // seconds in which it fades

    void ShowSplash();

    DESCRIBE(SplashEffect, Component, FIELDS(_splashTime))

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Image> _spriteRenderer;
};

class PlayerVisualEffectManager : public Component {
public:
    static constexpr const char* kNoShakePref = "VibrationToggle";

    Ref<SplashEffect> splashEffect;
    Ref<VirtualCameraManager> virtualCameraManager;
    float duration = 2;  // seconds between two flashes, at least

    void GetHitEffect();
    void CameraZoomOut();
    void CameraZoomIn();

    DESCRIBE(PlayerVisualEffectManager, Component, FIELDS(splashEffect, virtualCameraManager, duration),
             ACTIONS(GetHitEffect, CameraZoomOut, CameraZoomIn))

private:
    void OnFrame() override;

    float timer = 0;  // the flash may show below 0
};
