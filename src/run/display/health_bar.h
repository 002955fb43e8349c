// The hero's health, as a bar that stays with the hero. It sits on a child of the hero, with a canvas in the world.
#pragma once

#include "engine/scene/object.h"

class Slider;

class HealthBar : public Component {
public:
    Ref<Slider> slider;
    Color low = Palette::red, high = Palette::green;
    Vec3 offset;  // world units from the hero

    // A health below 0 hides the bar.
    void SetHealth(float health, float maxHealth);
    Ref<Slider> GetPlayerHP() const { return slider; }
    void SetPlayerHP(float health);
    void SetMaxPlayerHP(float maxHealth);

    DESCRIBE(HealthBar, Component, FIELDS(slider, low, high, offset))

private:
    void OnStart() override;
    void OnLateFrame() override;

    bool healthKnown = false;
};
