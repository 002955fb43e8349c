// The game's typeface, with a second one for the characters that it lacks. Lengths are in ems unless called pixels.
#pragma once

#include <string>

#include "engine/base/math.h"

struct AtlasRegion;

class Font {
public:
    static constexpr float kCapHeight = 0.72f;
    static constexpr float kWidestOutline = 0.25f;

    static float Advance(char32_t code);
    static float Kerning(char32_t left, char32_t right);

    struct Glyph {
        const AtlasRegion* region = nullptr;  // white; null for a space
        Rect box;                             // pixels from the pen
    };
    // With an outline it is that outline alone. `shift` moves it right by a part of a pixel.
    static Glyph Rasterised(char32_t code, float emPixels, float outline, float shift);

    // Draws the masters of the face's printable ASCII characters into the pack that the game reads beside its
    // executable.
    static void PackMasters(const std::string& path);
};
