// Lists that scroll by drag and wheel. See the templates ui/list, ui/list_horizontal and ui/list_grid.
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

class ScrollView : public Component, public DragHandler {
public:
    Ref<Object> content;  // moves inside its parent, the viewport, which should have a Clip
    bool horizontal = false, vertical = true;
    bool elastic = true;          // may be pulled past its ends, and springs back
    float deceleration = 0.135f;  // the share of its speed that is left after a second; 0 for no inertia
    float wheelStep = 220;        // units a notch; 0 leaves the wheel to an outer list
    Vec2 velocity;                // units a second
    Event<> dragBegan, dragEnded;

    // x is 0 at the left end and 1 at the right; y is 1 at the top and 0 at the bottom. Setting one lays the content
    // out first, and stops the movement along that axis.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position) { SetAxisPosition(false, position); }
    void SetVerticalPosition(float position) { SetAxisPosition(true, position); }
    // Brings something inside the content as near to the middle as the ends allow.
    void CenterOn(Ref<Object> item);
    void StopMovement();
    void ScrollByWheel(float notches);

    Ref<Object> Viewport() const;
    // How much larger than the viewport the content is; never negative.
    Vec2 HiddenSize() const;
    bool IsDragging() const { return dragging; }
    bool IsWheeling() const { return wheelDistance != Vec2(); }

    DESCRIBE(ScrollView, Component, FIELDS(content, horizontal, vertical, elastic, deceleration, wheelStep),
             ACTIONS(SetHorizontalPosition, SetVerticalPosition, StopMovement))

private:
    Claim ClaimDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;
    void SetAxisPosition(bool yAxis, float position);
    void Coast(float seconds);
    void FollowWheel(float seconds);
    // The anchored positions that the content may rest at.
    Rect Range() const;
    Vec2 OnAxes(Vec2 vector) const { return {horizontal ? vector.x : 0, vertical ? vector.y : 0}; }

    bool dragging = false;
    Vec2 dragPosition;  // where the finger would have the content, ends aside
    Vec2 lastPosition;
    Vec2 wheelDistance;  // still to go
};

// Shows and sets the position of a scroll view along one axis. It works with no handle too, and while inactive.
class Scrollbar : public Component, public DragHandler, public Arranger {
public:
    Ref<ScrollView> view;
    Ref<Object> handle;  // stretched over its parent; of no size while everything fits
    bool vertical = false;

    // The view's normalized position.
    float Value() const;
    void SetValue(float value);

    DESCRIBE(Scrollbar, Component, FIELDS(view, handle, vertical), ACTIONS(SetValue))

private:
    bool Arrange() override;
    Claim ClaimDrag(Vec2 direction) const override;
    void OnDrag(const PointerEvent& event) override;
    float HandleShare() const;
};
