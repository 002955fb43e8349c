// Scrolls a tiled image to and fro.
#pragma once

#include "engine/scene/object.h"

class Image;

class BackgroundScroller : public Component {
public:
    Ref<Image> _img;
    float _x = 0, _y = 0;    // tiles a second
    float timeToReturn = 0;  // seconds between two turns

    // True while it scrolls forwards.
    bool CheckReturn() const { return !Return; }

    DESCRIBE(BackgroundScroller, Component, FIELDS(_img, _x, _y, timeToReturn))

private:
    void OnFrame() override;

    bool Return = false;
    float timer = 0;
};
