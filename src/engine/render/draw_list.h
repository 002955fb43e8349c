// One frame as batches of textured triangles in screen pixels. What is added later is drawn on top.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/enum.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

class Object;

// How a picture meets its box. Stretch keeps the borders of a nine-sliced picture; Fit and Cover keep its shape,
// inside the box or cropped to it.
ENUM(SpriteMode, Stretch, Fit, Cover, Tiled)

// Where a partly filled picture begins. The round ones begin at the top.
ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

struct SpriteStyle {
    SpriteMode mode = SpriteMode::Stretch;
    float unitSize = 1;  // box units for one unit of the view box: the size of borders and of tiles
    Vec2 tileOffset;     // in tiles
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    float dissolve = 1;  // 1 whole, 0 gone
    float flash = 0;     // 1 is a white silhouette
    bool snap = true;    // to whole pixels while upright and at rest: crisp, but slow movement would judder
};

class DrawList {
public:
    // `box` is in the plane that `toScreen` takes to the screen. With no sprite it is filled with the colour.
    void AddSprite(Sprite sprite, const Affine& toScreen, const Rect& box, Color color, const SpriteStyle& style = {});
    // The same for a caller that has found CanShow true of the box, or of one with the same bounds on the screen.
    void AddShownSprite(Sprite sprite, const Affine& toScreen, const Rect& box, Color color,
                        const SpriteStyle& style = {});
    // Has the picture rasterised on the workers, as AddSprite would draw it at rest, for a later frame to find. When
    // `hold`, the atlas keeps it though unseen until the key returned is released (Atlas::Release).
    static std::optional<AtlasKey> PrepareSprite(Sprite sprite, const Affine& toScreen, const Rect& box,
                                                 const SpriteStyle& style = {}, bool hold = false);

    // Until the matching pop, nothing shows outside this part of the screen and those pushed before it.
    void PushClip(const Rect& screenRect);
    void PopClip();
    // False when all of the box would be clipped, or is off the screen. Asked of every sprite, so inline.
    bool CanShow(const Affine& toScreen, const Rect& box) const {
        const Rect& clip = Clip();
        if (clip.Size().x <= 0 || clip.Size().y <= 0 || toScreen.Determinant() == 0) return false;
        return BoundsOf(toScreen, box).Overlaps(clip);
    }

    int DrawCalls() const { return static_cast<int>(batches.size()); }

    // Who drew what, while `tracksOwners`: the object of each drawing from the index where it begins, up to the next.
    struct OwnerMark {
        int firstIndex;
        const Object* object;
    };
    bool tracksOwners = false;
    std::vector<OwnerMark> owners;
    void MarkOwner(const Object* object) {
        if (!tracksOwners || (!owners.empty() && owners.back().object == object)) return;
        owners.push_back({static_cast<int>(indices.size()), object});
    }

    // ---- For the rest of engine/render.

    struct Vertex {
        Vec2 position, uv;
        std::uint8_t color[4];
    };
    // A corner of a polygon; its uv runs from 0 to 1 over the region, from the lower left.
    struct Corner {
        Vec2 position, uv;
        Color color;
    };
    struct Batch {
        std::shared_ptr<const AtlasPage> page;
        Rect clip;  // whole pixels
        int firstIndex = 0, indexCount = 0;
    };

    static constexpr Rect kWholeRegion{{0, 0}, {1, 1}};
    // The upright rectangle around a transformed box.
    static Rect BoundsOf(const Affine& transform, const Rect& box) {
        const Vec2 across = transform.xAxis * box.Size().x;
        const Vec2 up = transform.yAxis * box.Size().y;
        return Rect::Around(transform.Point(box.Center()),
                            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
    }

    const Rect& Clip() const { return clips.back(); }
    void Begin(const Rect& screen, Color backgroundColor);
    // A fan around the first corner.
    void AddPolygon(const AtlasRegion& region, std::span<const Corner> corners);
    void AddQuad(const AtlasRegion& region, const Affine& toScreen, const Rect& box, const Rect& uv, Color bottom,
                 Color top);

    Color background;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

private:
    // Opens a batch when the page or the clip differs from the last; returns the first new vertex's index.
    int StartPiece(const AtlasRegion& region);

    std::vector<Rect> clips{1};
};

// A component that its canvas draws, in the order of the hierarchy. Its object's world is then the screen.
class Drawable {
public:
    // `alpha` is that of the groups above it.
    virtual void Draw(DrawList& list, float alpha) = 0;

protected:
    ~Drawable() = default;
};

// A module draws over the world with a static one of these. A lower `order` lies below.
struct OverlayHook {
    explicit OverlayHook(void (*draw)(DrawList&), int order = 0);
};
