// The finger (the mouse) and the keys. Positions are screen pixels from the lower left of the play area.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

// A letter or a digit is its own capital character: KeyOf('H').
enum class Key : char { None = 0, Backspace = '\b', Enter = '\r', Escape = 27, Space = ' ' };

constexpr Key KeyOf(char character) {
    return static_cast<Key>(character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character);
}

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text };

    Kind kind;
    Vec2 position;
    float notches = 0;
    Key key = Key::None;
    std::string text;
};

class Input {
public:
    static Vec2 PointerPosition();
    // Anywhere on the screen, whatever lies under the pointer.
    static bool PointerHeld();
    // True for the one frame in which it happened.
    static bool PointerPressed();
    static bool PointerReleased();
    // For developer keys: always false without the engine's devKeys option, and while a text field has the focus.
    static bool KeyPressed(Key key);

    // ---- For the window and the test driver. What is fed takes effect at the beginning of the next frame.

    static void FeedPointerDown(Vec2 position);
    static void FeedPointerMove(Vec2 position);
    static void FeedPointerUp(Vec2 position);
    // Positive is away from the user, which scrolls a list towards its top.
    static void FeedWheel(float notches);
    static void FeedKey(Key key);
    // Typed or pasted, in UTF-8.
    static void FeedText(std::string_view text);

    // ---- For the UI.

    // This frame's, in order.
    static std::span<const InputEvent> Events();
    static bool IsTyping();
    static void SetTyping(bool typing);
};
