// Buttons, toggles, and what all controls share.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/pointer.h"

// Takes taps over its rectangle and its children's images. One that is not interactable swallows them.
class Control : public Component, public PressHandler {
public:
    bool interactable = true;
    bool greysOut = true;   // while not interactable
    Sprite disabledSprite;  // then shown in place of the sprite of this object's Image
    bool sinks = true;      // while pressed. Only the picture does: the object's scale is left to tweens.

    void SetInteractable(bool value) { interactable = value; }
    // Also asks the Groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    DESCRIBE(Control, Component, FIELDS(interactable, greysOut, disabledSprite, sinks), ACTIONS(SetInteractable))

protected:
    void OnPointerDown(const PointerEvent&) override { pressed = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnDisable() override { pressed = false; }

private:
    bool pressed = false;
};

class Button : public Control {
public:
    Calls onClick;    // authored; runs first, and is copied with the button
    Event<> clicked;  // button->clicked.Add(this, [this] { ... });

    // As a tap would: nothing happens unless it is running and interactable.
    void Click();

    DESCRIBE(Button, Control, FIELDS(onClick), ACTIONS(Click))

private:
    void OnClick(const PointerEvent&) override { Click(); }
};

// A tap flips it.
class Toggle : public Control {
public:
    bool isOn = false;  // assigning it tells nobody
    Ref<Object> shownWhenOn, shownWhenOff;
    Calls onChanged;  // an action that takes a bool receives the new state
    Event<bool> changed;

    void SetOn(bool value);

    DESCRIBE(Toggle, Control, FIELDS(isOn, shownWhenOn, shownWhenOff, onChanged), ACTIONS(SetOn))

private:
    void OnClick(const PointerEvent&) override;
    void OnLateFrame() override;
};
