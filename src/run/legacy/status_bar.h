// A bar that shows its value by its width.
#pragma once

#include "engine/scene/object.h"

class StatusBar : public Component {
public:
    Ref<Object> bar;

    void SetState(float current, float max);

    DESCRIBE(StatusBar, Component, FIELDS(bar))
};
