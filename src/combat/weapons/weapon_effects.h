// Small components for the pictures of weapons. None of them heeds the pause.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class RotateObject : public Component {
public:
    float rotateSpeed = 0;  // degrees a second

    DESCRIBE(RotateObject, Component, FIELDS(rotateSpeed))

private:
    void OnFrame() override;
};

// Switches its object off that long after it was switched on.
class DisableAfterTime : public Component {
public:
    float timeToDisable = 0.8f;

    DESCRIBE(DisableAfterTime, Component, FIELDS(timeToDisable))

private:
    void OnEnable() override { timer = timeToDisable; }
    void OnPhysicsStep() override;

    float timer = 0;
};

// Gives the renderer beside it another picture once the hero's weapon has evolved.
class EvolvedLook : public Component {
public:
    Sprite sprite;

    DESCRIBE(EvolvedLook, Component, FIELDS(sprite))

private:
    void OnLateFrame() override;
};
