// Small effects for any object of a screen. Each runs by itself.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

class Image;
class SpriteRenderer;

// Turns like a coin about its upright axis, which a flat picture shows as a changing width.
class Rotate : public Component {
    void OnStart() override;
    void OnFrame() override;

    float angle = 0;  // degrees
    float fullWidth = 1;

    DESCRIBE(Rotate, Component)
};

// A slide show that begins at a random picture.
class SpriteRotator : public Component {
public:
    Ref<Image> targetImage;
    std::vector<Sprite> sprites;

    DESCRIBE(SpriteRotator, Component, FIELDS(targetImage, sprites))

private:
    void OnStart() override;
    Routine ShowInTurn();
};

// Fades its image out and in.
class BreathingEffect : public Component {
public:
    float duration = 2;  // seconds for half a pulse

    DESCRIBE(BreathingEffect, Component, FIELDS(duration))

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Image> img;
};

// Makes its image follow the picture of an animated figure in the world.
class UiImageAnimator : public Component {
public:
    Ref<SpriteRenderer> currentRenderer;

    void SetAnimator(Ref<SpriteRenderer> renderer) { currentRenderer = renderer; }

    DESCRIBE(UiImageAnimator, Component, FIELDS(currentRenderer))

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Image> displayImage;
};

// Deactivates its object a while after each activation.
class HideAfterDelay : public Component {
public:
    float delayTime = 3;  // seconds

    DESCRIBE(HideAfterDelay, Component, FIELDS(delayTime))

private:
    void OnEnable() override;
    void OnDisable() override { CancelDelayedCalls(); }
    void HideThisObject() { object->SetActive(false); }
};

// Floats its object up, or down for a negative height, jumps back and floats again.
class IconScaler : public Component {
public:
    float moveSpeed = 1;  // units a second
    float maxHeight = 1;

    DESCRIBE(IconScaler, Component, FIELDS(moveSpeed, maxHeight))

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { floating.Stop(); }
    Routine Float();

    Vec2 originalPosition;
    Vec3 originalScale;
    RoutineHandle floating;
};

// Keeps its label in the player's language.
class LocalizationText : public Component {
public:
    std::string id;

    void DetectLanguage();

    DESCRIBE(LocalizationText, Component, FIELDS(id))

private:
    void OnStart() override { DetectLanguage(); }
    void OnEnable() override;
    void OnDisable() override;
};
