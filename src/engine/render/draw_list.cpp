/*
 * Gathers a frame's triangles into shared vertex and index buffers, split into batches that each
 * have one atlas page and one clip. Begin resets the frame and sets the outermost clip. AddPolygon
 * and AddQuad both call StartPiece before they append, as it notes where a new batch's indices
 * begin and which vertex comes first, then bring the batch's index count up to date.
 */
#include "engine/render/draw_list.h"

#include <array>

#include "engine/render/atlas.h"

namespace {

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

struct ColorBytes {
    std::uint8_t r, g, b, a;

    explicit ColorBytes(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}
};

DrawList::Vertex VertexOf(Vec2 position, Vec2 uv, ColorBytes color) {
    return {position, uv, {color.r, color.g, color.b, color.a}};
}

}  // namespace

void DrawList::Begin(const Rect& screen, Color backgroundColor) {
    background = backgroundColor;
    vertices.clear();
    indices.clear();
    batches.clear();
    owners.clear();
    // Also drops clips left over from the last frame.
    clips.assign(1, screen);
}

// Clamping both corners to the outer clip makes nested clips intersect. A rectangle wholly outside
// collapses: 120 to 150 within 0 to 100 becomes 100 to 100, and CanShow then refuses everything.
void DrawList::PushClip(const Rect& screenRect) {
    const Rect outer = Clip();
    const auto inside = [&outer](Vec2 point) {
        return Rounded({std::clamp(point.x, outer.min.x, outer.max.x), std::clamp(point.y, outer.min.y, outer.max.y)});
    };
    clips.push_back({inside(screenRect.min), inside(screenRect.max)});
}

void DrawList::PopClip() {
    // The screen's own clip stays, since Clip() reads the last entry.
    if (clips.size() > 1) clips.pop_back();
}

inline int DrawList::StartPiece(const AtlasRegion& region) {
    // Compares with the last batch alone, because joining an earlier one would change what lies on
    // top. Pages A, B, A make three batches.
    if (batches.empty() || batches.back().page != region.page || batches.back().clip != Clip()) {
        batches.push_back({region.page, Clip(), static_cast<int>(indices.size())});
    }
    return static_cast<int>(vertices.size());
}

void DrawList::AddPolygon(const AtlasRegion& region, std::span<const Corner> corners) {
    // Returns before StartPiece, so that no batch is opened without triangles.
    if (corners.size() < 3) return;
    const int first = StartPiece(region);
    for (const auto& [position, uv, color] : corners) {
        vertices.push_back(VertexOf(position, region.corner + region.extent * uv, ColorBytes(color)));
    }
    // Five corners from vertex 10 give 10 11 12, 10 12 13 and 10 13 14. The fan fills the outline
    // properly when the polygon is convex.
    for (int last = first + 2; last < static_cast<int>(vertices.size()); ++last) {
        for (const int index : {first, last - 1, last}) indices.push_back(index);
    }
    batches.back().indexCount = static_cast<int>(indices.size()) - batches.back().firstIndex;
}

// The same corners and triangles as a polygon of four, without building the polygon: a crowd is thousands of these.
// The corners are worked out before either buffer grows, so that nothing read need be loaded again after a write that
// might have moved it.
void DrawList::AddQuad(const AtlasRegion& region, const Affine& toScreen, const Rect& box, const Rect& uv, Color bottom,
                       Color top) {
    const int first = StartPiece(region);
    const ColorBytes low(bottom);
    const ColorBytes high = bottom == top ? low : ColorBytes(top);
    const Vec2 corner = region.corner, extent = region.extent;
    const auto inRegion = [corner, extent](Vec2 at) { return corner + extent * at; };
    // Goes around the box from its minimum corner, an order the indices below rely on: the first
    // two corners take the bottom colour, the others the top.
    const std::array<Vertex, 4> quad{
        VertexOf(toScreen.Point(box.min), inRegion(uv.min), low),
        VertexOf(toScreen.Point({box.max.x, box.min.y}), inRegion({uv.max.x, uv.min.y}), low),
        VertexOf(toScreen.Point(box.max), inRegion(uv.max), high),
        VertexOf(toScreen.Point({box.min.x, box.max.y}), inRegion({uv.min.x, uv.max.y}), high),
    };
    for (const Vertex& vertex : quad) vertices.push_back(vertex);
    for (const int index : {first, first + 1, first + 2, first, first + 2, first + 3}) indices.push_back(index);
    batches.back().indexCount += 6;
}
