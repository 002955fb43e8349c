// "3, 2, 1, GO!", before a run and after each revive.
#pragma once

#include "engine/scene/object.h"

class Label;

class PanelCooldown : public Component {
public:
    static constexpr float kLength = 3.5f;  // seconds

    Ref<Label> textCount;

    // Activate its object first; it deactivates that at the end.
    void CountDown();

    DESCRIBE(PanelCooldown, Component, FIELDS(textCount))

private:
    Routine Count();
    void Show(const std::string& text);
};
