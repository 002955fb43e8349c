// Shows the smoothed frame time in the screen's upper left corner. Its template is core/fps_display.
#pragma once

#include "engine/scene/component.h"

class Label;

class FPSDisplay : public Component {
public:
    Ref<Label> label;
    float deltaTime = 0;  // seconds

    DESCRIBE(FPSDisplay, Component, FIELDS(label), STATE(deltaTime))

private:
    void OnFrame() override;
};
