// The "-15" that drops from the menu's energy when a run is paid for. The movement is the object's own animation.
#pragma once

#include "engine/scene/object.h"

class Label;

class DecreasingAnimation : public Component {
public:
    Ref<Label> decreasingText;
    float value = 0;

    DESCRIBE(DecreasingAnimation, Component, FIELDS(decreasingText, value))

private:
    void OnStart() override;
};
