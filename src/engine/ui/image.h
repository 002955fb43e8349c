// A picture in a rectangle under a canvas.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/tinted.h"

// With no sprite it is a rectangle of its colour.
class Image : public Tinted {
public:
    // Auto stretches a nine-sliced picture, and fits any other inside the rectangle without changing its shape.
    NESTED_ENUM(Mode, Auto, Stretch, Fit, Cover, Tiled)

    Sprite sprite;
    Mode mode = Mode::Auto;
    float unitSize = 1;  // scales the borders of a nine-sliced picture, and tiles
    Vec2 tileOffset;     // in tiles
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    // Even when clear, it covers what lies under it. Switch this off for a glow or a pointer that lies over a button.
    bool blocksTaps = true;

    void SetSprite(Sprite value) { sprite = value; }
    SpriteStyle Style() const;

    DESCRIBE(Image, Tinted, FIELDS(sprite, mode, unitSize, tileOffset, fillAmount, fillFrom, blocksTaps),
             ACTIONS(SetSprite))
};
