// Has the pictures of screens that open from this one rasterised while the player looks at it, as an Image of this
// object's rectangle would show them, so that those screens open at once. It waits until this screen has been drawn
// for a while with nothing new to rasterise, so that its own pictures never wait for them. With `keep`, they stay
// while this object lives, though unseen: for a picture that a run will surely show, but perhaps only minutes later.
// `moving` is for a picture that spins or grows where it is shown, which is drawn at one of the sizes kept for
// motion rather than its exact one.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

class PicturesAhead : public Component {
public:
    std::vector<Sprite> sprites;
    SpriteMode mode = SpriteMode::Cover;
    bool keep = false;
    bool moving = false;
    bool asked = false;

    DESCRIBE(PicturesAhead, Component, FIELDS(sprites, mode, keep, moving), STATE(asked))

private:
    void OnFrame() override;
    void OnDestroy() override;

    std::vector<AtlasKey> held;
};
