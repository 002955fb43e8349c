#include "run/hero/player_blinking.h"

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"

REGISTER(PlayerBlinking)

namespace {

constexpr float kHitBlink = 1;  // seconds

}  // namespace

void PlayerBlinking::OnFrame() {
    if (Input::KeyPressed(Key::Space)) Blinking();
}

void PlayerBlinking::Blinking() {
    if (!isBlinking) Start(Blink(blinkDuration));
}

void PlayerBlinking::BlinkingTakeDMG() {
    if (!isBlinking) Start(Blink(kHitBlink));
}

Routine PlayerBlinking::Blink(float seconds) {
    const Ref<SpriteRenderer> picture = renderer;
    isBlinking = true;
    for (int flips = RoundToInt(seconds / blinkInterval); flips > 0; --flips) {
        picture->SetEnabled(!picture->IsEnabled());
        co_await Seconds(blinkInterval);
    }
    picture->SetEnabled(true);
    isBlinking = false;
}
