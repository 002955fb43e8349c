// Anything drawn in a colour that tweens and animators may change: sprites, images, labels, groups.
#pragma once

#include "engine/scene/component.h"

class Tinted : public Component {
public:
    Color color;

    void SetAlpha(float alpha) { color.a = alpha; }

    DESCRIBE(Tinted, Component, FIELDS(color))
};
