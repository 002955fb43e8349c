#include "engine/render/draw_list.h"

#include "engine/render/atlas.h"

namespace {

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

}  // namespace

void DrawList::Begin(const Rect& screen, Color backgroundColor) {
    background = backgroundColor;
    vertices.clear();
    indices.clear();
    batches.clear();
    clips.assign(1, screen);
}

void DrawList::PushClip(const Rect& screenRect) {
    const Rect outer = Clip();
    const auto inside = [&outer](Vec2 point) {
        return Rounded({std::clamp(point.x, outer.min.x, outer.max.x), std::clamp(point.y, outer.min.y, outer.max.y)});
    };
    clips.push_back({inside(screenRect.min), inside(screenRect.max)});
}

void DrawList::PopClip() {
    if (clips.size() > 1) clips.pop_back();
}

bool DrawList::CanShow(const Affine& toScreen, const Rect& box) const {
    const Rect& clip = Clip();
    if (clip.Size().x <= 0 || clip.Size().y <= 0 || toScreen.Determinant() == 0) return false;
    return BoundsOf(toScreen, box).Overlaps(clip);
}

Rect DrawList::BoundsOf(const Affine& transform, const Rect& box) {
    const Vec2 across = transform.xAxis * box.Size().x;
    const Vec2 up = transform.yAxis * box.Size().y;
    return Rect::Around(transform.Point(box.Center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

void DrawList::AddPolygon(const AtlasRegion& region, std::span<const Corner> corners) {
    if (corners.size() < 3) return;
    if (batches.empty() || batches.back().page != region.page || batches.back().clip != Clip()) {
        batches.push_back({region.page, Clip(), static_cast<int>(indices.size())});
    }
    const int first = static_cast<int>(vertices.size());
    for (const auto& [position, uv, color] : corners) {
        vertices.push_back({position,
                            region.corner + region.extent * uv,
                            {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
    }
    for (int last = first + 2; last < static_cast<int>(vertices.size()); ++last) {
        for (const int index : {first, last - 1, last}) indices.push_back(index);
    }
    batches.back().indexCount = static_cast<int>(indices.size()) - batches.back().firstIndex;
}

void DrawList::AddQuad(const AtlasRegion& region, const Affine& toScreen, const Rect& box, const Rect& uv, Color bottom,
                       Color top) {
    const Corner corners[] = {{toScreen.Point(box.min), uv.min, bottom},
                              {toScreen.Point({box.max.x, box.min.y}), {uv.max.x, uv.min.y}, bottom},
                              {toScreen.Point(box.max), uv.max, top},
                              {toScreen.Point({box.min.x, box.max.y}), {uv.min.x, uv.max.y}, top}};
    AddPolygon(region, corners);
}
