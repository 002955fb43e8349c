/*
 * Turns a bitmap's alpha into signed distances from its edge and reads them back between pixels.
 * The constructor measures twice, to the shape and to its surroundings, and subtracts the roots.
 * Each measurement sweeps the columns, then the rows over that result, which works because squared
 * distances along the two axes add up.
 */
#include "engine/render/distance_field.h"

#include <vector>

namespace {

constexpr float kFar = 1e6f;

// Squared distances along one row or column: the lower envelope of one parabola for each cell.
class LineSweep {
public:
    void Run(float* cells, int count, int stride) {
        // The sweep writes over its input, so it reads from a copy.
        own.resize(count);
        for (int i = 0; i < count; ++i) own[i] = cells[i * stride];
        FindEnvelope();
        size_t current = 0;
        for (int i = 0; i < count; ++i) {
            while (current + 1 < envelope.size() && envelope[current + 1].from < i) ++current;
            const int cell = envelope[current].cell;
            cells[i * stride] = own[cell] + (i - cell) * (i - cell);
        }
    }

private:
    struct Parabola {
        int cell;
        float from;  // where it becomes the lowest
    };

    // Where b's parabola drops to a's, for a < b. With own values 0 at cell 0 and 4 at cell 2 it
    // is (4 + 4) / 4 = 2, where both are 4.
    float Crossing(int a, int b) const { return (own[b] - own[a] + (b * b - a * a)) / (2 * (b - a)); }

    void FindEnvelope() {
        // Starting at minus infinity, the first parabola is never popped by a finite crossing, so
        // back() stays valid. Later ones go when the new cell overtakes them no later than they
        // became lowest.
        envelope.assign(1, {0, -INFINITY});
        for (int cell = 1; cell < static_cast<int>(own.size()); ++cell) {
            while (Crossing(envelope.back().cell, cell) <= envelope.back().from) envelope.pop_back();
            envelope.push_back({cell, Crossing(envelope.back().cell, cell)});
        }
    }

    std::vector<float> own;
    std::vector<Parabola> envelope;
};

// To the shape, or to what lies around it. A partly covered pixel tells how far the edge is from its middle.
std::vector<float> SquaredDistances(const Bitmap& shape, bool toShape) {
    std::vector<float> cells;
    cells.reserve(shape.pixels.size());
    for (const Pixel pixel : shape.pixels) {
        const float coverage = (toShape ? pixel.a : 255 - pixel.a) / 255.f;
        // Alpha 51 is coverage 0.2, so the edge is taken to be 0.3 from the middle; from one half
        // upwards the gap is 0.
        const float gap = std::max(0.f, 0.5f - coverage);
        cells.push_back(coverage == 0 ? kFar : gap * gap);
    }
    LineSweep sweep;
    for (int x = 0; x < shape.width; ++x) sweep.Run(&cells[x], shape.height, shape.width);
    for (int y = 0; y < shape.height; ++y) sweep.Run(&cells[y * shape.width], shape.width, 1);
    return cells;
}

}  // namespace

DistanceField::DistanceField(const Bitmap& shape) : width(shape.width), height(shape.height) {
    auto outside = std::make_shared<std::vector<float>>(SquaredDistances(shape, true));
    const std::vector<float> inside = SquaredDistances(shape, false);
    for (size_t i = 0; i < outside->size(); ++i) (*outside)[i] = std::sqrt((*outside)[i]) - std::sqrt(inside[i]);
    // The pointer stays good after the move below, which hands over ownership and leaves the
    // vector where it is.
    distances = outside->data();
    keep = std::move(outside);
}

DistanceField::DistanceField(int width, int height, const float* distances, std::shared_ptr<const void> keep)
    : width(width), height(height), keep(std::move(keep)), distances(distances) {}

float DistanceField::At(Vec2 point) const {
    // Values belong to pixel middles: point (2.5, 2.5) reads cell (2, 2) alone. Blending needs
    // four neighbours, so points closer than half a pixel to the border count as far away.
    const Vec2 cell = point - Vec2(0.5f, 0.5f);
    const int x = FloorToInt(cell.x), y = FloorToInt(cell.y);
    if (x < 0 || y < 0 || x + 1 >= width || y + 1 >= height) return kFar;
    const float* upper = distances + y * width + x;
    const float* lower = upper + width;
    return Mix(Mix(upper[0], upper[1], cell.x - x), Mix(lower[0], lower[1], cell.x - x), cell.y - y);
}
