/*
 * Maps between world and screen for a view that does not turn, and moves that view after a target.
 * The conversions rest on WorldBounds, which leaves out shake and draw offset, while View adds
 * both for drawing. Each late frame the rig first closes in on its target, then writes the new
 * shake into the Camera on its own object.
 */
#include "engine/render/camera.h"

#include "engine/base/clock.h"
#include "engine/render/draw_offset.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"

REGISTER(Camera)
REGISTER(CameraRig)

namespace {

// Keeps the view's height above zero, since WorldToViewport and View divide by it.
constexpr float kSmallestSize = 0.01f;
constexpr float kGapAfterDamping = 0.01f;

// From -1 to 1. The two waves never fall into step, so it does not look like a swing.
float Wobble(float turns) {
    const float angle = 2 * kPi * turns;
    return 0.6f * std::sin(angle) + 0.4f * std::sin(angle * 1.618f + 1);
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (Component* camera : ComponentIndex::Of<Camera>().All()) {
        if (camera->IsEnabled()) return static_cast<Camera*>(camera);
    }
    return {};
}

Rect Camera::WorldBounds() const {
    const float height = 2 * std::max(size, kSmallestSize);
    // Size 5 on 1920 by 1080 pixels gives a view 10 units high and about 17.8 wide.
    return Rect::Around(object->Position().XY(), Screen::Size() * (height / Screen::Size().y));
}

Vec2 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Screen::Size(); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return ViewportToWorld({screen.x / Screen::Size().x, screen.y / Screen::Size().y});
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
    const Rect bounds = WorldBounds();
    const Vec2 inside = world.XY() - bounds.min;
    return {inside.x / bounds.Size().x, inside.y / bounds.Size().y};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    const Rect bounds = WorldBounds();
    return bounds.min + bounds.Size() * viewport;
}

Affine Camera::View() const {
    const float pixelsPerUnit = Screen::Size().y / (2 * std::max(size, kSmallestSize));
    const Vec2 center = object->Position().XY() + shake + DrawOffset::Of(*object);
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, Screen::Size() / 2 - center * pixelsPerUnit};
}

void CameraRig::SnapToTarget() { Approach(1); }

void CameraRig::OnLateFrame() {
    // What is left of the gap multiplies from frame to frame, so the pace does not hang on the
    // frame rate: with damping 1, a frame of 0.5 s leaves 0.1 of it, and two leave 0.01.
    Approach(damping > 0 ? 1 - std::pow(kGapAfterDamping, Time::Delta() / damping) : 1);
    shakePhase = shakeAmplitude > 0 ? shakePhase + shakeFrequency * Time::Delta() : 0;
    // Written at amplitude 0 too, which clears the last shake.
    object->Get<Camera>()->shake = Vec2(Wobble(shakePhase), Wobble(shakePhase * 0.83f + 0.4f)) * shakeAmplitude;
}

void CameraRig::Approach(float share) {
    if (!follow) return;
    const Vec2 target = follow->Position().XY() + DrawOffset::Of(*follow) + offset;
    Vec3 position = object->Position();
    if (followX) position.x = Mix(position.x, target.x, share);
    if (followY) position.y = Mix(position.y, target.y, share);
    object->SetPosition(position);
}
