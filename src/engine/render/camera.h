// What part of the world the screen shows. Cameras do not turn, and UI needs none.
#pragma once

#include "engine/scene/component.h"

class Camera : public Component {
public:
    float size = 5;  // half the height of the view, in world units
    Color background = Palette::ink;
    Vec2 shake;  // world units; moves the picture, and none of the conversions below

    // The oldest camera that is running. With none, the world is not drawn.
    static Ref<Camera> Main();

    Rect WorldBounds() const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // The viewport runs from (0, 0) at the lower left to (1, 1).
    Vec2 WorldToViewport(Vec3 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    // World to screen as it is drawn, shake included.
    Affine View() const;

    DESCRIBE(Camera, Component, FIELDS(size, background))
};

// Makes the Camera of its object follow a target and shake. To zoom, change the camera's size.
class CameraRig : public Component {
public:
    Ref<Object> follow;
    Vec2 offset;
    float damping = 0;  // seconds in which it closes most of the gap; 0 sticks to the target
    bool followX = true, followY = true;
    float shakeAmplitude = 0;  // world units; it shakes for as long as this is above 0
    float shakeFrequency = 1;  // swings a second

    // Jumps to the target, whatever the damping.
    void SnapToTarget();

    DESCRIBE(CameraRig, Component, FIELDS(follow, offset, damping, followX, followY, shakeAmplitude, shakeFrequency),
             ACTIONS(SnapToTarget))

private:
    void OnStart() override { SnapToTarget(); }
    void OnLateFrame() override;
    void Approach(float share);

    float shakePhase = 0;
};
