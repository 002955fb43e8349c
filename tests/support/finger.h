// A player's finger, for the driver and for GameTest. Points are screen pixels from the lower left, as in the engine.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/math.h"

class Finger {
public:
    explicit Finger(std::function<void(int)> playFrames) : playFrames(std::move(playFrames)) {}

    // By an object's name, the end of its path or a whole label. Throws when it is hidden, off the screen or covered;
    // one that is still growing in is given up to two seconds to show, since until then it takes no taps.
    void Tap(std::string_view nameOrLabel);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    // Puts the finger on the joystick if it is not there, and pushes: (1, 0) is fully right and (0, 1) fully up.
    // A tap or a drag lets go of it first.
    void HoldStick(Vec2 direction);
    void ReleaseStick();

private:
    std::function<void(int)> playFrames;
    bool stickHeld = false;
};
