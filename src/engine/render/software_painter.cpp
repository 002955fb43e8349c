/*
 * Rasterises the triangles of a DrawList on the CPU, with bilinear filtering and blending by
 * alpha. PaintTriangles walks the batches in order and PaintTriangle finds the covered pixels and
 * their colours, while a blend object decides what becomes of them: OntoCanvas mixes them into a
 * bitmap, Shares only keeps account of whose paint remains. A blend has Begin, called before each
 * triangle with its first index, and a call operator for each pixel. Both are const, so they write
 * through a reference or mutable members.
 */
#include "engine/render/software_painter.h"

#include <algorithm>
#include <array>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace {

using Triangle = std::array<DrawList::Vertex, 3>;

// Corners on a fine grid make the edge tests exact, so that two triangles that meet neither overlap nor leave a gap.
constexpr double kGrid = 256;

Color ColorOf(Pixel pixel) {
    constexpr float kStep = 1.f / 255;
    return {pixel.r * kStep, pixel.g * kStep, pixel.b * kStep, pixel.a * kStep};
}

Color ColorOf(const DrawList::Vertex& vertex) {
    return ColorOf(Pixel{vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]});
}

Pixel Opaque(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255}; }

// Texel centres lie at halves, hence the shift: at width 4, u = 0.5 gives 1.5, the even mix of
// texels 1 and 2. The clamp to width - 2 keeps x + 1 inside, so the texture must measure at least
// 2 each way.
Color Sample(const Bitmap& texture, Vec2 uv) {
    const Vec2 at = uv * Vec2(texture.width, texture.height) - Vec2(0.5f, 0.5f);
    const int x = std::clamp(static_cast<int>(at.x), 0, texture.width - 2);
    const int y = std::clamp(static_cast<int>(at.y), 0, texture.height - 2);
    const Color upper = Mix(ColorOf(texture.At(x, y)), ColorOf(texture.At(x + 1, y)), at.x - x);
    const Color lower = Mix(ColorOf(texture.At(x, y + 1)), ColorOf(texture.At(x + 1, y + 1)), at.x - x);
    return Mix(upper, lower, at.y - y);
}

// A directed side of a triangle whose corners run counter-clockwise. Two neighbours follow their
// shared side in opposite directions, so for a point exactly on it dx and dy have opposite signs
// and Admits says yes to just one of them.
class Edge {
public:
    Edge(Vec2 from, Vec2 to) : x(OnGrid(from.x)), y(OnGrid(from.y)), dx(OnGrid(to.x) - x), dy(OnGrid(to.y) - y) {}

    static double OnGrid(float value) { return std::round(value * kGrid) / kGrid; }
    // Positive on its left.
    double Side(double pointX, double pointY) const { return dx * (pointY - y) - dy * (pointX - x); }
    // A point on the edge itself belongs to one of the two triangles that share it.
    bool Admits(double side) const { return side > 0 || (side == 0 && (dy < 0 || (dy == 0 && dx > 0))); }

private:
    // The initialisers of dx and dy read x and y, so x and y must stay declared first.
    double x, y, dx, dy;
};

double DoubleArea(const Triangle& corners) {
    const Vec2 apex = corners[2].position;
    return Edge(corners[0].position, corners[1].position).Side(Edge::OnGrid(apex.x), Edge::OnGrid(apex.y));
}

Rect BoundsWithin(const Triangle& corners, const Rect& clip) {
    const auto [left, right] = std::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
    const auto [bottom, top] = std::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y});
    return {{std::clamp(left, clip.min.x, clip.max.x), std::clamp(bottom, clip.min.y, clip.max.y)},
            {std::clamp(right, clip.min.x, clip.max.x), std::clamp(top, clip.min.y, clip.max.y)}};
}

// Hands `blend` each pixel's colour, x from the left and y from the bottom.
template <class Blend>
void PaintTriangle(Triangle corners, const DrawList::Batch& batch, const Blend& blend) {
    // Admits expects the inside on the left, so a clockwise triangle is turned round first.
    if (DoubleArea(corners) < 0) std::swap(corners[1], corners[2]);
    const double area = DoubleArea(corners);
    if (!std::isnormal(area)) return;
    const auto& [a, b, c] = corners;
    const Edge facingA(b.position, c.position), facingB(c.position, a.position), facingC(a.position, b.position);
    const Color colorA = ColorOf(a), colorB = ColorOf(b), colorC = ColorOf(c);
    // Shares indexes its vectors by x and y unchecked, so the clip has to lie within the width and
    // height that were given.
    const Rect bounds = BoundsWithin(corners, batch.clip);

    for (int y = FloorToInt(bounds.min.y); y < bounds.max.y; ++y) {
        for (int x = FloorToInt(bounds.min.x); x < bounds.max.x; ++x) {
            const double sideA = facingA.Side(x + 0.5, y + 0.5);
            const double sideB = facingB.Side(x + 0.5, y + 0.5);
            const double sideC = facingC.Side(x + 0.5, y + 0.5);
            if (!facingA.Admits(sideA) || !facingB.Admits(sideB) || !facingC.Admits(sideC)) continue;
            // The three sides add up to the area, so each is the weight of the corner it faces.
            // With 2, 2 and 4 out of 8, going halfway from a to b and then halfway to c gives
            // weights of 1/4, 1/4 and 1/2. The test guards the corner c, where sideA and sideB are
            // both 0.
            const float towardsB = sideA + sideB > 0 ? sideB / (sideA + sideB) : 0, towardsC = sideC / area;
            const Color color = Sample(batch.page->bitmap, Mix(Mix(a.uv, b.uv, towardsB), c.uv, towardsC)) *
                                Mix(Mix(colorA, colorB, towardsB), colorC, towardsC);
            blend(x, y, color);
        }
    }
}

template <class Blend>
void PaintTriangles(const DrawList& list, const Blend& blend) {
    const auto corner = [&list](int index) { return list.vertices[list.indices[index]]; };
    for (const DrawList::Batch& batch : list.batches) {
        for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
            blend.Begin(first);
            PaintTriangle({corner(first), corner(first + 1), corner(first + 2)}, batch, blend);
        }
    }
}

struct OntoCanvas {
    Bitmap& canvas;

    void Begin(int) const {}
    void operator()(int x, int y, Color color) const {
        Pixel& pixel = canvas.At(x, canvas.height - 1 - y);
        pixel = Opaque(Mix(ColorOf(pixel), color, color.a));
    }
};

// For each pixel, how much of its colour comes from the object's drawings, and how much would with nothing else drawn.
class Shares {
public:
    Shares(const DrawList& list, int width, int height, const std::function<bool(const Object&)>& isOwn)
        : list(list), width(width), shown(std::size_t(width) * height), alone(shown.size()) {
        for (const DrawList::OwnerMark& mark : list.owners) own.push_back(mark.object && isOwn(*mark.object));
    }

    // Moves on to the last mark at or before this triangle. As next never goes back, the marks
    // must be in order of firstIndex, and one Shares serves one pass.
    void Begin(int firstIndex) const {
        while (next < list.owners.size() && list.owners[next].firstIndex <= firstIndex) ++next;
        ownNow = next > 0 && own[next - 1];
    }
    void operator()(int x, int y, Color color) const {
        const std::size_t at = std::size_t(y) * width + x;
        // Whatever is drawn hides part of what was there. An opaque own drawing under a foreign
        // one of alpha 0.25 leaves shown at 0.75 and alone at 1, a share of 0.75.
        shown[at] *= 1 - color.a;
        if (!ownNow) return;
        shown[at] += color.a;
        alone[at] = alone[at] * (1 - color.a) + color.a;
    }

    std::optional<float> Share() const {
        double shownSum = 0, aloneSum = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            shownSum += shown[i];
            aloneSum += alone[i];
        }
        if (aloneSum <= 0) return std::nullopt;
        return static_cast<float>(shownSum / aloneSum);
    }

private:
    const DrawList& list;
    int width;
    std::vector<bool> own;  // of each mark
    mutable std::vector<float> shown, alone;
    mutable std::size_t next = 0;
    mutable bool ownNow = false;
};

}  // namespace

Bitmap PaintInSoftware(const DrawList& list, int width, int height) {
    Bitmap canvas(width, height, Opaque(list.background));
    PaintTriangles(list, OntoCanvas{canvas});
    return canvas;
}

std::optional<float> ShareShown(const DrawList& list, int width, int height,
                                const std::function<bool(const Object&)>& isOwn) {
    const Shares shares(list, width, height, isOwn);
    PaintTriangles(list, shares);
    return shares.Share();
}
