// The stick on the screen, which appears wherever the finger comes down.
#pragma once

#include "engine/scene/object.h"

class MovementJoystick : public Component {
public:
    static constexpr const char* kHiddenPref = "JoystickToggle";

    Ref<Object> joystick;    // the knob
    Ref<Object> joystickBG;  // the ring
    Vec2 joystickVec;        // of length 1, or (0, 0)

    // Positions are screen pixels. While the run is paused, both let go instead.
    void PointerDown(Vec2 position);
    void Drag(Vec2 position);
    void PointerUp();
    // Shows or hides it, as the settings say. Hidden, it still works.
    void VisibleJoystick();

    DESCRIBE(MovementJoystick, Component, FIELDS(joystick, joystickBG), STATE(joystickVec),
             ACTIONS(PointerDown, Drag, PointerUp))

private:
    void OnStart() override;

    bool isHeld = false;
    Vec2 joystickTouchPos;
    Vec2 joystickOriginalPos;  // anchored, so that it holds in a resized window
};
