// How far each point is from the edge of a shape, from which the shape can be drawn at any size and thickness.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

class DistanceField {
public:
    // The shape is the bitmap's alpha.
    explicit DistanceField(const Bitmap& shape);

    // In pixels, negative inside. The point is in pixels from the top left.
    float At(Vec2 point) const;

private:
    int width, height;
    std::vector<float> distances;
};
