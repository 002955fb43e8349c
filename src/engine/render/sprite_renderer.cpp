/*
 * Works out the box that a picture fills from its size, pivot and flips, and adds the picture to a
 * draw list within that box. The caller gets the box from LocalBounds, culls by it and hands it to
 * DrawPlaced. The two must therefore agree on how a flip moves the box.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/picture.h"
#include "engine/scene/object.h"

REGISTER(SpriteRenderer)

Rect SpriteRenderer::LocalBounds() const {
    Vec2 extent = size;
    if (sprite && (size.x == 0 || size.y == 0)) {
        const Vec2 own = Picture::Of(sprite).size / kViewBoxPerUnit;
        // One of the two terms is 0, so the sum is the scale: an own size of 2 by 1 with a size of
        // (4, 0) gives 4 / 2 + 0 = 2, thus 4 by 2.
        extent = size == Vec2() ? own : own * (size.x / own.x + size.y / own.y);
    }
    // On a box 4 wide, a pivot.x of 0.25 spans -1 to 3, and flipped -3 to 1.
    const Vec2 share(flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y);
    return {-extent * share, extent - extent * share};
}

void SpriteRenderer::DrawPlaced(DrawList& list, const Affine& toScreen, const Rect& bounds) const {
    if (!sprite) return;
    const Affine flip{{flipX ? -1.f : 1.f, 0}, {0, flipY ? -1.f : 1.f}, bounds.Center()};
    const SpriteStyle style{.mode = mode,
                            .unitSize = tileSize > 0 ? tileSize / sprite.Size().x : 1 / kViewBoxPerUnit,
                            .tileOffset = tileOffset,
                            .dissolve = dissolve,
                            .flash = flash,
                            .snap = false};
    // Flipped about its centre, the box keeps the bounds that it was culled by.
    list.AddShownSprite(sprite, toScreen * flip, Rect::Around({}, bounds.Size()), color, style);
}
