/*
 * Turns presses and drags into a clamped value, tells the listeners of changes, and anchors the
 * fill and handle to match.
 */
#include "engine/ui/slider.h"

#include "engine/ui/axis.h"

REGISTER(Slider)

void Slider::SetValue(float next) {
    if (std::isnan(next)) next = minValue;
    // Rounding comes before the clamp: with a maximum of 10, 10.6 becomes 11 and then 10.
    next = std::max(minValue, std::min(wholeNumbers ? std::round(next) : next, maxValue));
    // The new value is stored first, so listeners already read it.
    if (std::exchange(value, next) == next) return;
    onChanged(ValueToText(TypeOf<float>(), &next));
    changed(next);
}

bool Slider::Arrange() {
    const float fraction = std::isnan(Fraction()) ? 0 : Fraction();
    const bool fillMoved = fill && AnchorAlong(*fill, vertical, 0, fraction);
    const bool handleMoved = handle && AnchorAlong(*handle, vertical, fraction, fraction);
    // Both were moved above; calling them inside this || would skip the handle whenever the fill
    // moved.
    return fillMoved || handleMoved;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

DragHandler::Claim Slider::ClaimDrag(Vec2) const { return IsInteractable() ? Claim::AtOnce : Claim::Never; }

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Ref<Object> track = handle ? handle->Parent() : object;
    SetValue(Mix(minValue, maxValue, FractionAlong(*track, vertical, event.position)));
}
