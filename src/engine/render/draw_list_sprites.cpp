// How a sprite becomes polygons: stretched, sliced or tiled, and cut where it is partly filled.

#include <array>
#include <cmath>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_effects.h"

namespace {

constexpr int kDissolveSteps = 16;
constexpr float kSmallestTile = 4;  // pixels
constexpr float kLargeStep = 256;   // pixels
constexpr float kFramesAhead = 4;   // about as long as a large picture takes to rasterise

using Polygon = std::vector<DrawList::Corner>;

Vec2 Divided(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }

// Halves away from zero, as std::round, without the call into the maths library that it costs here for every sprite
// drawn. A float this large or larger is whole already, as are infinities; one that is not a number stays so.
float RoundedOff(float x) {
    if (!(std::fabs(x) < 8388608.f)) return x;
    const float whole = static_cast<float>(static_cast<int>(x));
    const float rest = x - whole;  // exact
    return rest >= 0.5f ? whole + 1 : rest <= -0.5f ? whole - 1 : whole;
}

// The sign of a zero is lost, which the least of one pixel hides.
Vec2 WholePixels(Vec2 size) { return {std::max(RoundedOff(size.x), 1.f), std::max(RoundedOff(size.y), 1.f)}; }

// The part of a convex polygon on the side of a line that `inward` points to.
Polygon Cut(const Polygon& polygon, Vec2 onLine, Vec2 inward) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const DrawList::Corner& from = polygon[i];
        const DrawList::Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = Dot(from.position - onLine, inward), toDepth = Dot(to.position - onLine, inward);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Mix(from.position, to.position, t), Mix(from.uv, to.uv, t), from.color});
    }
    return kept;
}

// Works in a plane whose units are pixels, with the box from the origin to `size`.
class SpritePainter {
public:
    // `ahead` takes it as at rest, and leaves the sizes seen this frame alone.
    SpritePainter(DrawList& list, Sprite sprite, const Affine& boxToScreen, const Rect& box, const SpriteStyle& style,
                  bool ahead = false)
        : list(list), sprite(sprite), picture(Picture::Of(sprite)), style(style) {
        const Vec2 scale(boxToScreen.xAxis.Length(), boxToScreen.yAxis.Length());
        size = box.Size() * scale;
        unit = scale * style.unitSize;
        toScreen = {boxToScreen.xAxis / scale.x, boxToScreen.yAxis / scale.y, boxToScreen.Point(box.min)};
        if (sprite) ChoosePictureSize();
        const bool upright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
        snapped = style.snap && upright && (!sprite || ahead || Atlas::IsAtRest(sprite.Id(), pictureSize));
        if (snapped) Snap();
    }

    void Paint(Color tint, bool white) {
        color = tint;
        region = sprite ? &Rasterised(white) : &Atlas::White();
        if (sprite && style.mode == SpriteMode::Tiled) return AddTiles();
        if (IsSliced()) return AddSlices();
        const Vec2 shown = sprite ? Divided(size, pictureSize) : Vec2(1, 1);
        AddPiece({{}, size}, Rect::Around({0.5f, 0.5f}, shown));
    }

    AtlasKey Prepare(bool hold) const {
        const AtlasKey key = KeyOf(false, RasterSize());
        Atlas::Prepare(key, [picture = &picture, key] { return Rasterise(*picture, key); }, hold);
        return key;
    }

private:
    bool IsSliced() const { return picture.borders && style.mode == SpriteMode::Stretch; }

    void ChoosePictureSize() {
        const Vec2 stretch = Divided(size, picture.size);
        switch (style.mode) {
            case SpriteMode::Stretch: pictureSize = IsSliced() ? picture.size * BorderScale() : size; break;
            case SpriteMode::Fit:
                pictureSize = picture.size * std::min(stretch.x, stretch.y);
                Resize(pictureSize);
                break;
            case SpriteMode::Cover: pictureSize = picture.size * std::max(stretch.x, stretch.y); break;
            case SpriteMode::Tiled:
                pictureSize = {std::max(picture.size.x * unit.x, kSmallestTile),
                               std::max(picture.size.y * unit.y, kSmallestTile)};
                break;
        }
    }

    // Borders keep their shape: they shrink when the box is too small, and a ribbon's ends grow with its height.
    float BorderScale() const {
        const Vec2 both = picture.borders->low + picture.borders->high;
        float scale = std::min(unit.x, unit.y);
        if (both.y == 0) scale = size.y / picture.size.y;
        if (both.x == 0) scale = size.x / picture.size.x;
        if (both.x > 0) scale = std::min(scale, size.x / both.x);
        if (both.y > 0) scale = std::min(scale, size.y / both.y);
        return scale;
    }

    void Resize(Vec2 newSize) {
        toScreen.origin += toScreen.Direction((size - newSize) / 2);
        size = newSize;
    }

    // A picture keeps one size wherever it scrolls to; plain rectangles keep meeting each other instead.
    void Snap() {
        const auto rounded = [](Vec2 point) { return Vec2(std::round(point.x), std::round(point.y)); };
        if (sprite) {
            Resize(WholePixels(size));
            pictureSize = WholePixels(pictureSize);
        } else {
            size = WholePixels(toScreen.Direction(rounded(toScreen.Point(size)) - rounded(toScreen.origin)));
        }
        toScreen.origin = rounded(toScreen.origin);
    }

    // Always in the picture's own shape, since strokes cannot be rasterised stretched. The same for a picture asked
    // for ahead as for one drawn, or what was asked for is never used.
    Vec2 RasterSize() const { return IsExact() ? pictureSize : StepSize(Step()); }

    bool IsExact() const {
        if (!snapped) return false;
        const Vec2 stretch = Divided(pictureSize, picture.size);
        const bool ownShape = std::max(stretch.x, stretch.y) < std::min(stretch.x, stretch.y) * 1.1f;
        return ownShape && std::max(pictureSize.x, pictureSize.y) <= Atlas::kLargestSide;
    }

    // Of the longest side. Filtering copes with shrinking to a half, and no further.
    float Step() const { return Atlas::SizeStep(StepPixels()); }

    float StepPixels() const {
        const Vec2 stretch = Divided(pictureSize, picture.size);
        const float most = std::max(stretch.x, stretch.y), least = std::min(stretch.x, stretch.y);
        return std::max(picture.size.x, picture.size.y) * std::min(most, least * 1.5f);
    }

    Vec2 StepSize(float step) const {
        const float longSide = std::max(picture.size.x, picture.size.y);
        return picture.RasterSize(WholePixels(picture.size * (std::min<float>(step, Atlas::kLargestSide) / longSide)));
    }

    // A large picture that grows, such as a shockwave, has the sizes that it is about to reach rasterised ahead, the
    // largest first since it takes longest, so that the frame that reaches one finds it, or waits for less. Small
    // ones are quick enough, and a crowd is spared the check.
    void PrepareGrowth(const AtlasKey& key, float step) const {
        if (step < kLargeStep) return;
        const float growth = Atlas::Growth(sprite.Id(), std::max(pictureSize.x, pictureSize.y));
        if (growth <= 1) return;
        const float reach = Atlas::SizeStep(StepPixels() * std::pow(std::min(growth, 2.f), kFramesAhead));
        std::vector<float> steps;
        for (float next = Atlas::StepAbove(step); next > step && next <= reach; next = Atlas::StepAbove(next)) {
            steps.push_back(next);
            if (next >= Atlas::kLargestSide) break;
        }
        for (auto next = steps.rbegin(); next != steps.rend(); ++next) {
            const Vec2 larger = StepSize(*next);
            const AtlasKey ahead{key.source, static_cast<int>(larger.x), static_cast<int>(larger.y), key.variant};
            if (ahead != key) Atlas::Prepare(ahead, [picture = &picture, ahead] { return Rasterise(*picture, ahead); });
        }
    }

    // Its variant is how whole it is, negated when white.
    AtlasKey KeyOf(bool white, Vec2 raster) const {
        const int wholeness = CeilToInt(Clamp01(style.dissolve) * kDissolveSteps);
        return {sprite.Id(), static_cast<int>(raster.x), static_cast<int>(raster.y), white ? -wholeness : wholeness};
    }

    static Bitmap Rasterise(const Picture& picture, const AtlasKey& key) {
        const int wholeness = std::abs(key.variant);
        Bitmap bitmap = picture.Rasterise(key.width, key.height);
        if (wholeness < kDissolveSteps) Dissolve(bitmap, (wholeness - 0.5f) / kDissolveSteps);
        if (key.variant < 0) Whiten(bitmap);
        return bitmap;
    }

    const AtlasRegion& Rasterised(bool white) const {
        const AtlasKey key = KeyOf(white, RasterSize());
        if (picture.plainWhite && std::abs(key.variant) == kDissolveSteps) return Atlas::White();
        if (!IsExact()) {
            PrepareGrowth(key, Step());
        } else if (const AtlasRegion* standIn = MovingStandIn(white, key)) {
            return *standIn;
        }
        return Atlas::Get(key, [picture = &picture, key] { return Rasterise(*picture, key); });
    }

    // A large picture that comes to rest after moving, as a panel at the end of its pop, is drawn at its size for
    // motion while its exact size is rasterised on the workers, rather than waited for in the frame that it settles.
    // Small ones are quick enough, and keep the workers free for what screens ask for ahead.
    const AtlasRegion* MovingStandIn(bool white, const AtlasKey& exact) const {
        if (Step() < kLargeStep) return nullptr;
        const AtlasKey moving = KeyOf(white, StepSize(Step()));
        if (moving == exact) return nullptr;
        return Atlas::StandIn(exact, moving, [picture = &picture, exact] { return Rasterise(*picture, exact); });
    }

    void AddSlices() {
        const auto inPixels = [this](Vec2 border) {
            const Vec2 exact = Divided(border, picture.size) * pictureSize;
            if (!snapped) return exact;
            return Vec2(std::min(std::round(exact.x), size.x), std::min(std::round(exact.y), size.y));
        };
        const Vec2 low = inPixels(picture.borders->low), high = inPixels(picture.borders->high);
        const Vec2 farCut(std::max(size.x - high.x, low.x), std::max(size.y - high.y, low.y));
        const std::array<Vec2, 4> cuts{Vec2(), low, farCut, size};
        const std::array<Vec2, 4> uvs{Vec2(), Divided(low, pictureSize),
                                      Vec2(1, 1) - Divided(size - farCut, pictureSize), Vec2(1, 1)};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                AddPiece({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}},
                         {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}});
            }
        }
    }

    // Only those in sight: a ground may be thousands of tiles.
    void AddTiles() {
        const auto inBox = [this](Vec2 p) { return Vec2(std::clamp(p.x, 0.f, size.x), std::clamp(p.y, 0.f, size.y)); };
        const Vec2 offset(Repeat(style.tileOffset.x, 1), Repeat(style.tileOffset.y, 1));
        const Rect seen = DrawList::BoundsOf(toScreen.Inverse(), list.Clip());
        const Vec2 first = Divided(inBox(seen.min), pictureSize) + offset;
        const Vec2 last = Divided(inBox(seen.max), pictureSize) + offset;
        for (int row = FloorToInt(first.y); row < last.y; ++row) {
            for (int column = FloorToInt(first.x); column < last.x; ++column) {
                const Vec2 corner = (Vec2(column, row) - offset) * pictureSize;
                const Rect piece{inBox(corner), inBox((Vec2(column + 1, row + 1) - offset) * pictureSize)};
                AddPiece(piece, {Divided(piece.min - corner, pictureSize), Divided(piece.max - corner, pictureSize)});
            }
        }
    }

    void AddPiece(const Rect& piece, const Rect& uv) {
        if (piece.Size().x <= 0 || piece.Size().y <= 0) return;
        if (style.fill >= 1) return list.AddQuad(*region, toScreen, piece, uv, color, color);
        AddFilledPart({{piece.min, uv.min, color},
                       {{piece.max.x, piece.min.y}, {uv.max.x, uv.min.y}, color},
                       {piece.max, uv.max, color},
                       {{piece.min.x, piece.max.y}, {uv.min.x, uv.max.y}, color}});
    }

    void AddFilledPart(const Polygon& piece) {
        switch (style.fillFrom) {
            case FillFrom::Left: return Add(Cut(piece, size * style.fill, {-1, 0}));
            case FillFrom::Right: return Add(Cut(piece, size * (1 - style.fill), {1, 0}));
            case FillFrom::Bottom: return Add(Cut(piece, size * style.fill, {0, -1}));
            case FillFrom::Top: return Add(Cut(piece, size * (1 - style.fill), {0, 1}));
            case FillFrom::Clockwise: return AddSector(piece, 1);
            case FillFrom::CounterClockwise: return AddSector(piece, -1);
        }
    }

    // Half by half, which keeps each part convex. `side` is 1 when the right half fills first.
    void AddSector(const Polygon& piece, float side) {
        const Vec2 center = size / 2;
        const float angle = style.fill * 2 * kPi;
        const Vec2 behindHand(-side * std::cos(angle), std::sin(angle));
        const Polygon firstHalf = Cut(piece, center, {side, 0});
        if (style.fill <= 0.5f) return Add(Cut(firstHalf, center, behindHand));
        Add(firstHalf);
        Add(Cut(Cut(piece, center, {-side, 0}), center, behindHand));
    }

    void Add(Polygon polygon) {
        for (DrawList::Corner& corner : polygon) corner.position = toScreen.Point(corner.position);
        list.AddPolygon(*region, polygon);
    }

    DrawList& list;
    Sprite sprite;
    const Picture& picture;
    const SpriteStyle& style;
    Affine toScreen;
    Vec2 size;
    Vec2 unit;         // pixels for one unit of the view box, for borders and tiles
    Vec2 pictureSize;  // of one whole picture, before slicing, tiling or cropping
    bool snapped = false;
    const AtlasRegion* region = nullptr;
    Color color;
};

}  // namespace

void DrawList::AddSprite(Sprite sprite, const Affine& toScreen, const Rect& box, Color color,
                         const SpriteStyle& style) {
    if (CanShow(toScreen, box)) AddShownSprite(sprite, toScreen, box, color, style);
}

void DrawList::AddShownSprite(Sprite sprite, const Affine& toScreen, const Rect& box, Color color,
                              const SpriteStyle& style) {
    const bool hasArea = box.Size().x > 0 && box.Size().y > 0;
    if (!hasArea || color.a <= 0 || style.fill <= 0 || style.dissolve <= 0) return;
    SpritePainter painter(*this, sprite, toScreen, box, style);
    painter.Paint(color, false);
    if (style.flash > 0) painter.Paint(Palette::white.WithAlpha(color.a * Clamp01(style.flash)), true);
}

std::optional<AtlasKey> DrawList::PrepareSprite(Sprite sprite, const Affine& toScreen, const Rect& box,
                                                const SpriteStyle& style, bool hold) {
    const bool shown = sprite && box.Size().x > 0 && box.Size().y > 0 && style.dissolve > 0;
    if (!shown || toScreen.Determinant() == 0) return std::nullopt;
    DrawList unused;
    return SpritePainter(unused, sprite, toScreen, box, style, true).Prepare(hold);
}
