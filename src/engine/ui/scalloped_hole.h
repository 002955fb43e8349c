// Covers its rectangle, and some way round it, but for a scalloped hole in the middle edged with a rim: the wipe
// between two scenes. It is drawn as polygons, with edges softened over a pixel, so that no picture is rasterised for
// it at any size: it sweeps across the whole screen and back in a second, through every size between.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/tinted.h"

class ScallopedHole : public Tinted, public Drawable {
public:
    Color rim = Palette::gold;
    int scallops = 12;

    ScallopedHole() { color = Palette::deep; }

    void Draw(DrawList& list, float alpha) override;

    DESCRIBE(ScallopedHole, Tinted, FIELDS(rim, scallops))
};
