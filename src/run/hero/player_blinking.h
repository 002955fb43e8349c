// Makes the hero blink white after a hit or a revive. Enemies that touch it hold back meanwhile.
#pragma once

#include "engine/scene/object.h"

class SpriteRenderer;

class PlayerBlinking : public Component {
public:
    float blinkDuration = 2;  // seconds, after a revive
    float blinkInterval = 0.1f;
    Ref<SpriteRenderer> renderer;  // the shown character's
    bool isBlinking = false;

    // Neither does anything during a blink.
    void Blinking();
    void BlinkingTakeDMG();

    DESCRIBE(PlayerBlinking, Component, FIELDS(blinkDuration, blinkInterval), STATE(isBlinking))

private:
    void OnFrame() override;
    Routine Blink(float seconds);
};
