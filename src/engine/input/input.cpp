/*
 * Gathers input as it is fed and hands it out frame by frame. The Feed functions append to a
 * pending list, which a hook in the input phase turns into the current list that the queries read.
 * Both lists share one state with the pointer's position and the held and typing flags.
 */
#include "engine/input/input.h"

#include <vector>

#include "engine/base/game_static.h"
#include "engine/scene/engine.h"

namespace {

using Kind = InputEvent::Kind;

struct InputState {
    std::vector<InputEvent> pending, current;
    Vec2 fedPosition, position;
    bool held = false;
    bool typing = false;
    bool typingAtFrameStart = false;  // the key that ends the typing must not count as a developer key
};
GameStatic<InputState> state;

void FeedPointer(Kind kind, Vec2 position) {
    state->fedPosition = position;
    state->pending.push_back({.kind = kind, .position = position});
}

void BeginFrame() {
    // Replaces last frame's events; what is fed after this waits for the next frame.
    state->current = std::exchange(state->pending, {});
    state->position = state->fedPosition;
    state->typingAtFrameStart = state->typing;
    // Applied in order: a press and a release within one frame leave held false, though
    // PointerPressed and PointerReleased are both true.
    for (const InputEvent& event : state->current) {
        if (event.kind == Kind::PointerDown) state->held = true;
        if (event.kind == Kind::PointerUp) state->held = false;
    }
}
const PhaseHook hook(Phase::Input, BeginFrame, -100);

// The key has to match as well; pointer events carry Key::None, the default here.
bool Happened(Kind kind, Key key = Key::None) {
    return std::ranges::any_of(state->current,
                               [&](const InputEvent& event) { return event.kind == kind && event.key == key; });
}

}  // namespace

Vec2 Input::PointerPosition() { return state->position; }
bool Input::PointerHeld() { return state->held; }
bool Input::PointerPressed() { return Happened(Kind::PointerDown); }
bool Input::PointerReleased() { return Happened(Kind::PointerUp); }

bool Input::KeyPressed(Key key) {
    if (!Engine::Options().devKeys || state->typing || state->typingAtFrameStart) return false;
    return Happened(Kind::Key, key);
}

void Input::FeedPointerDown(Vec2 position) { FeedPointer(Kind::PointerDown, position); }
void Input::FeedPointerMove(Vec2 position) { FeedPointer(Kind::PointerMove, position); }
void Input::FeedPointerUp(Vec2 position) { FeedPointer(Kind::PointerUp, position); }

void Input::FeedWheel(float notches) {
    // A wheel event brings no position, so it takes the last one fed, which may be newer than
    // PointerPosition().
    state->pending.push_back({.kind = Kind::Wheel, .position = state->fedPosition, .notches = notches});
}

void Input::FeedKey(Key key) { state->pending.push_back({.kind = Kind::Key, .key = key}); }
void Input::FeedText(std::string_view text) {
    state->pending.push_back({.kind = Kind::Text, .text = std::string(text)});
}

std::span<const InputEvent> Input::Events() { return state->current; }
bool Input::IsTyping() { return state->typing; }
void Input::SetTyping(bool typing) { state->typing = typing; }
