// A picture in the world. A higher order is drawn on top, then a smaller z, then a child over its parent.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/tinted.h"

class SpriteRenderer : public Tinted {
public:
    static constexpr float kViewBoxPerUnit = 128;

    Sprite sprite;  // with none, nothing is drawn
    Vec2 size;      // world units; 0 is the picture's own size, and a single 0 keeps its shape
    Vec2 pivot{0.5f, 0.5f};
    int order = 0;
    bool flipX = false, flipY = false;  // about the pivot
    float dissolve = 1;                 // 1 whole, 0 gone
    float flash = 0;                    // 1 is a white silhouette
    SpriteMode mode = SpriteMode::Stretch;
    float tileSize = 0;  // a tile's width in world units; 0 is the picture's own
    Vec2 tileOffset;     // in tiles: add to it to scroll

    Rect LocalBounds() const;
    // `toScreen` takes its object's own plane to the screen; `bounds` are the LocalBounds that the caller has at hand,
    // and has found DrawList::CanShow true of.
    void DrawPlaced(DrawList& list, const Affine& toScreen, const Rect& bounds) const;

    DESCRIBE(SpriteRenderer, Tinted,
             FIELDS(sprite, size, pivot, order, flipX, flipY, dissolve, flash, mode, tileSize, tileOffset))
};
