// How far each point is from the edge of a shape, from which the shape can be drawn at any size and thickness.
#pragma once

#include <memory>
#include <span>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

class DistanceField {
public:
    // The shape is the bitmap's alpha.
    explicit DistanceField(const Bitmap& shape);
    // Distances worked out before, row by row, lying in what `keep` holds.
    DistanceField(int width, int height, const float* distances, std::shared_ptr<const void> keep);

    // In pixels, negative inside. The point is in pixels from the top left.
    float At(Vec2 point) const;

    int Width() const { return width; }
    int Height() const { return height; }
    std::span<const float> Distances() const { return {distances, static_cast<std::size_t>(width) * height}; }

private:
    int width, height;
    std::shared_ptr<const void> keep;
    const float* distances;
};
