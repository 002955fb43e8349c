#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/sdl_handles.h"

namespace {

constexpr int kLargestSide = 8192;

// An average in which each pixel counts by its alpha, since the colour of a clear one means nothing.
class PixelAverage {
public:
    void Add(Pixel pixel, float share = 1) {
        const float weight = pixel.a * share;
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        alpha += weight;
        total += share;
    }
    Pixel Result() const {
        if (alpha <= 0) return {};
        const float scale = 1 / (255 * alpha);
        return {ToByte(r * scale), ToByte(g * scale), ToByte(b * scale), ToByte(alpha / (255 * total))};
    }

private:
    float r = 0, g = 0, b = 0, alpha = 0, total = 0;
};

// How much of the pixel at `index` lies between the two bounds.
float Overlap(int index, float from, float to) { return std::min<float>(index + 1, to) - std::max<float>(index, from); }

Pixel AverageOf(const Bitmap& bitmap, float left, float top, float right, float bottom) {
    PixelAverage average;
    for (int y = static_cast<int>(top); y < bottom && y < bitmap.height; ++y) {
        for (int x = static_cast<int>(left); x < right && x < bitmap.width; ++x) {
            average.Add(bitmap.At(x, y), Overlap(x, left, right) * Overlap(y, top, bottom));
        }
    }
    return average.Result();
}

Bitmap FromSurface(const SurfaceHandle& loaded) {
    if (!loaded || loaded->w > kLargestSide || loaded->h > kLargestSide) return {};
    // The SVG loader gives this format already, and a copy of two megabytes is worth saving.
    const SurfaceHandle converted(loaded->format->format == SDL_PIXELFORMAT_RGBA32
                                      ? nullptr
                                      : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* surface = converted ? converted.get() : loaded.get();
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->w == 0) return {};

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const char* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    return FromSurface(SurfaceHandle(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

// Straight to the SVG loader: finding the kind by trying each loader in turn touches the library's shared state.
Bitmap Bitmap::DecodeSvg(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {};
    SurfaceHandle loaded(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    return FromSurface(loaded);
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
    const float stepX = static_cast<float>(width) / newWidth;
    const float stepY = static_cast<float>(height) / newHeight;
    Bitmap result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            result.At(x, y) = AverageOf(*this, x * stepX, y * stepY, (x + 1) * stepX, (y + 1) * stepY);
        }
    }
    return result;
}

void Bitmap::BleedEdges() {
    // What it writes is clear, and a clear neighbour is never the strongest, so the rows can change as it goes.
    for (int y = 0; y < height; ++y) {
        Pixel* row = &At(0, y);
        const Pixel* above = &At(0, std::max(y - 1, 0));
        const Pixel* below = &At(0, std::min(y + 1, height - 1));
        for (int x = 0; x < width; ++x) {
            if (row[x].a != 0) continue;
            const int left = std::max(x - 1, 0), right = std::min(x + 1, width - 1);
            Pixel strongest;
            for (const Pixel* line : {above, static_cast<const Pixel*>(row), below}) {
                for (const int column : {left, x, right}) {
                    if (line[column].a > strongest.a) strongest = line[column];
                }
            }
            strongest.a = 0;
            row[x] = strongest;
        }
    }
}

void Bitmap::SavePng(const std::string& path) const {
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                                   width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
    }
}
