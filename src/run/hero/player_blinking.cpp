#include "run/hero/player_blinking.h"

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"

REGISTER(PlayerBlinking)

namespace {

constexpr float kHitBlink = 1;  // seconds
// How white the hero turns in each other interval. He never vanishes: in a crowd that keeps hitting him, a blink that
// hid him hid him half of the time.
constexpr float kBlinkFlash = 0.4f;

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
    // Whole again however the blink ends, also when the routine stops with its object.
    struct Whole {
        Ref<SpriteRenderer> picture;
        ~Whole() {
            if (picture) picture->flash = 0;
        }
    } whole{picture};
    isBlinking = true;
    for (int flips = RoundToInt(seconds / blinkInterval); flips > 0; --flips) {
        picture->flash = picture->flash > 0 ? 0 : kBlinkFlash;
        co_await Seconds(blinkInterval);
    }
    picture->flash = 0;
    isBlinking = false;
}
