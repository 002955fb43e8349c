// A value between two ends: a slider, or with `interactable: false` a progress bar.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/layout.h"

class Slider : public Control, public DragHandler, public Arranger {
public:
    float value = 0;  // assigning it moves the bar, but neither clamps it nor tells anybody
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<Object> fill;    // stretched over its parent up to the value
    Ref<Object> handle;  // anchored in its parent at the value
    Calls onChanged;     // an action that takes a float receives the new value
    Event<float> changed;

    // Clamps, and tells the listeners if that changed the value.
    void SetValue(float next);
    // From 0 to 1.
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }

    DESCRIBE(Slider, Control, FIELDS(value, minValue, maxValue, wholeNumbers, vertical, fill, handle, onChanged),
             ACTIONS(SetValue))

private:
    bool Arrange() override;
    void OnPointerDown(const PointerEvent& event) override;
    Claim ClaimDrag(Vec2 direction) const override;
    void OnDrag(const PointerEvent& event) override;
};
