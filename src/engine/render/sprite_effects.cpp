/*
 * Recolours bitmaps in place, pixel by pixel. Dissolve compares the amount with a smooth noise:
 * where the noise is higher the pixel vanishes, a little below the amount it takes the rim's
 * colour, and further below it keeps its own. Speck seeds its source from the grid position alone,
 * so neighbouring cells agree on the corners they share and the blotches have no seams.
 */
#include "engine/render/sprite_effects.h"

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace {

constexpr float kBlotchesAcross = 9;
constexpr float kRimWidth = 0.09f;  // these two in values of the noise
constexpr float kSoftness = 0.04f;
constexpr Color kRimColor = Palette::paper;

float Speck(int x, int y) { return RandomSource(x * 7919 + y * 104729).Float(0, 1); }

float SmoothStep(float t) { return t * t * (3 - 2 * t); }

// From 0 to 1, with one hill or dale for each unit.
float Noise(Vec2 point) {
    const int x = FloorToInt(point.x), y = FloorToInt(point.y);
    const float across = SmoothStep(point.x - x);
    return Mix(Mix(Speck(x, y), Speck(x + 1, y), across), Mix(Speck(x, y + 1), Speck(x + 1, y + 1), across),
               SmoothStep(point.y - y));
}

}  // namespace

void Dissolve(Bitmap& bitmap, float amount) {
    const float scale = kBlotchesAcross / std::max(bitmap.width, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            Pixel& pixel = bitmap.At(x, y);
            // At a left of 0 the pixel is clear and at 0.04 as opaque as it was; at 0.09 it has
            // the rim's colour and at 0.13 its own again.
            const float left = amount - Noise(Vec2(x + 0.5f, y + 0.5f) * scale);
            const Color own = Color::Bytes(pixel.r, pixel.g, pixel.b, pixel.a);
            const Color color = Lerp(kRimColor, own, (left - kRimWidth) / kSoftness);
            pixel = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(own.a * Clamp01(left / kSoftness))};
        }
    }
}

void Whiten(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) pixel = {255, 255, 255, pixel.a};
}
