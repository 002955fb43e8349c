/*
 * Moves the bar to the hero's position plus an offset late in each frame, and tints its fill
 * between two colours by the share of health left.
 */
#include "run/display/health_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"

REGISTER(HealthBar)

void HealthBar::OnStart() {
    // Only the slider is hidden, since searches pass over inactive objects.
    if (!healthKnown) slider->object->SetActive(false);
}

void HealthBar::SetHealth(float health, float maxHealth) {
    healthKnown = true;
    slider->object->SetActive(health >= 0);
    if (health < 0) return;
    // The maximum goes first, because SetPlayerHP takes the colour from the fraction: 50 of 100
    // gives the midpoint.
    SetMaxPlayerHP(maxHealth);
    SetPlayerHP(health);
}

void HealthBar::SetPlayerHP(float health) {
    slider->value = health;
    slider->fill->Get<Image>()->color = Lerp(low, high, slider->Fraction());
}

void HealthBar::SetMaxPlayerHP(float maxHealth) { slider->maxValue = maxHealth; }

void HealthBar::OnLateFrame() { slider->object->SetPosition(object->Parent()->Position() + offset); }
