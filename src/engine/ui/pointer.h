// How taps, drags and the wheel reach components.
//
// The pointer hits the frontmost object that has an Image or a handler. From there, presses and drags each go up to
// the nearest object that handles them, so a list still scrolls when a drag begins on one of its buttons.
#pragma once

#include "engine/scene/calls.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

// In screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the last event
};

// Derive a component from this as well as from Component.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when a drag takes the press away.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the same object.
    virtual void OnClick(const PointerEvent&) {}
};

class DragHandler {
public:
    NESTED_ENUM(Claim, Never, IfNobodyElse, AfterThreshold, AtOnce)

    virtual ~DragHandler() = default;
    // Whether it takes a drag that begins in this direction.
    virtual Claim ClaimDrag(Vec2 /*direction*/) const { return Claim::AfterThreshold; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

// Wires the pointer to actions. An action that takes a Vec2 receives the pointer's position.
//     PointerEvents: {onDown: [Stick.PointerDown], onDrag: [Stick.Drag], onUp: [Stick.PointerUp]}
class PointerEvents : public Component, public PressHandler, public DragHandler {
public:
    Calls onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

    DESCRIBE(PointerEvents, Component, FIELDS(onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag))

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    Claim ClaimDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

class Pointer {
public:
    // The frontmost object that takes taps at this point; empty over the bare world.
    static Ref<Object> HitAt(Vec2 position);
    // The object whose handlers a tap at this point would run.
    static Ref<Object> ReceiverAt(Vec2 position);
};
