// Turns its object for ever: a waiting mark, or the rays behind a reward.
#pragma once

#include "engine/scene/component.h"

class Spin : public Component {
public:
    float speed = -300;  // degrees a second, counter-clockwise

    DESCRIBE(Spin, Component, FIELDS(speed))

private:
    void OnFrame() override;
};
