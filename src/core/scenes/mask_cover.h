// Covers the screen all around a mask's hole. Its object keeps the mask's scaled size, so that the four strips anchored
// to its edges follow the hole without shrinking with it.
#pragma once

#include "engine/scene/object.h"

class Tinted;

class MaskCover : public Component {
public:
    Ref<Object> mask;
    Ref<Tinted> emblem;  // fades in as the hole shuts

    DESCRIBE(MaskCover, Component, FIELDS(mask, emblem))

private:
    void OnLateFrame() override;
};
