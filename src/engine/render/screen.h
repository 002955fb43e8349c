// The play area: the window without its bars. Screen positions are its pixels from the lower left, y up.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/event.h"

class Screen {
public:
    static Vec2 Size();
    static int Width() { return static_cast<int>(Size().x); }
    static int Height() { return static_cast<int>(Size().y); }
    static Rect Bounds() { return {{}, Size()}; }

    // For the window, and for tests of other shapes.
    static void Resize(int width, int height);
    static inline Event<> resized;

    // Frames a second that the window aims for; 60 at first.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    // Where the play area lies in a window of that size: all of it from 3:4 to 9:21, else between two bars.
    static Rect PlayAreaIn(int windowWidth, int windowHeight);
};
