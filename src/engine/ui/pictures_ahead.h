// Has the pictures of screens that open from this one rasterised while the player looks at it, as an Image of this
// object's rectangle would show them, so that those screens open at once. It waits until this screen has been drawn
// for a while with nothing new to rasterise, so that its own pictures never wait for them.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

class PicturesAhead : public Component {
public:
    std::vector<Sprite> sprites;
    SpriteMode mode = SpriteMode::Cover;
    bool asked = false;

    DESCRIBE(PicturesAhead, Component, FIELDS(sprites, mode), STATE(asked))

private:
    void OnFrame() override;
};
