/*
 * Turns taps, drags and joystick pushes into pointer events, and plays frames between them so that
 * the game can respond. All gestures share one pointer: `stickHeld` says that HoldStick has left
 * it down, and a tap or drag lifts it before pressing anew.
 */
#include "support/finger.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_probe.h"

namespace {

constexpr int kPressFrames = 2;
constexpr int kFramesAfterRelease = 2;  // one for the tap's own calls, one for a scene that they load
constexpr int kDragFrames = 12;
constexpr int kMostFramesToArrive = 120;

// Both as shares of the screen's width.
constexpr float kStickHeight = 0.4f, kStickReach = 0.25f;

// Both coordinates scale with the width: a screen 1000 wide gives (500, 400).
Vec2 StickCenter() { return Vec2(0.5f, kStickHeight) * Screen::Size().x; }

}  // namespace

void Finger::Tap(std::string_view nameOrLabel) {
    TapTarget target = UiProbe::Find(nameOrLabel);
    // As a player would, it waits for a button that is growing in to show.
    for (int frame = 0; frame < kMostFramesToArrive && target.IsArriving(); ++frame) {
        playFrames(1);
        // Looked up again after each frame, because the target found earlier does not follow the
        // button.
        target = UiProbe::Find(nameOrLabel);
    }
    if (!target.IsReachable()) {
        throw std::runtime_error(fmt::format("cannot tap \"{}\": {}", nameOrLabel, target.problem));
    }
    TapAt(target.point);
}

void Finger::TapAt(Vec2 point) {
    ReleaseStick();
    Input::FeedPointerDown(point);
    playFrames(kPressFrames);
    Input::FeedPointerUp(point);
    playFrames(kFramesAfterRelease);
}

void Finger::Drag(Vec2 from, Vec2 to) {
    ReleaseStick();
    Input::FeedPointerDown(from);
    playFrames(1);
    // Counts from 1 so that the last move, 12/12, lands exactly on `to`.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Input::FeedPointerMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        playFrames(1);
    }
    Input::FeedPointerUp(to);
    playFrames(kFramesAfterRelease);
}

void Finger::HoldStick(Vec2 direction) {
    if (!std::exchange(stickHeld, true)) {
        Input::FeedPointerDown(StickCenter());
        playFrames(1);
    }
    // No frame is played after the move, so the caller's next frames carry the push. On a width of
    // 1000, fully right is 250 pixels from the center.
    Input::FeedPointerMove(StickCenter() + direction * (kStickReach * Screen::Size().x));
}

void Finger::ReleaseStick() {
    // Plays no frame when the stick is free, so every gesture can call this first.
    if (!std::exchange(stickHeld, false)) return;
    Input::FeedPointerUp(Input::PointerPosition());
    playFrames(1);
}
