// What a Sprite stands for: a drawing or a downloaded image, which can be turned into pixels at any size.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

struct Picture {
    // Nine-slice borders, in units of the view box.
    struct Borders {
        Vec2 low, high;  // left and bottom; right and top
    };

    // Inline, since the draw list asks it of every sprite in the world each frame.
    static const Picture& Of(Sprite sprite) {
        if (byId.empty()) [[unlikely]]
            return OfFirst(sprite);
        return *byId[sprite.Id()];
    }
    // Nothing when the bytes are no SVG with a size, PNG or JPEG.
    static std::optional<Picture> Parse(std::string bytes);

    // Taken from what the build rasterised ahead when it holds this drawing at this size.
    Bitmap Rasterise(int width, int height) const;
    // Hears of every picture rasterised from a drawing, on whichever thread; the build uses it to rasterise ahead.
    // Nothing is then taken from what it rasterised before.
    static void WatchRasterising(std::function<void(const Picture&, const Bitmap&)> watcher);
    // The size to rasterise at for one to be shown at `pixels`: a soft picture is scaled up past its softest size.
    Vec2 RasterSize(Vec2 pixels) const;

    std::string name;
    Vec2 size;
    std::optional<Borders> borders;
    std::string svg;
    Bitmap image;  // when it is no SVG
    // Opaque white all over at any size, such as a square to be tinted: it is drawn without rasterising.
    bool plainWhite = false;
    // Longest side in pixels past which it looks the same scaled up, as a glow with no sharp edge does; 0 for any.
    // An SVG says so with `data-soft` on its root.
    float softest = 0;

private:
    friend struct Gallery;
    static const Picture& OfFirst(Sprite sprite);  // before any picture is loaded: it makes the gallery
    // Every picture by its Sprite's id, 0 being none. It only grows, and only the main thread reads or adds to it.
    static inline std::vector<const Picture*> byId;
};
