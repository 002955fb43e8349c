/*
 * Runs the small effects of screen objects. Some recompute their picture on each frame, while the
 * slide show and the floating icon are routines that wait between steps. Hiding is a delayed call,
 * and the translated label reacts to an event of PlayerInfo. What starts when an object is enabled
 * is stopped or unsubscribed when it is disabled.
 */
#include "core/effects/ui_effects.h"

#include <cmath>
#include <numbers>

#include "core/record/player_info.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(Rotate)
REGISTER(SpriteRotator)
REGISTER(BreathingEffect)
REGISTER(UiImageAnimator)
REGISTER(HideAfterDelay)
REGISTER(IconScaler)
REGISTER(LocalizationText)

void Rotate::OnStart() { fullWidth = object->Scale().x; }

// The width follows the cosine of the angle: full at 0 degrees, nothing at 90, mirrored at 180. A
// turn takes 3.6 seconds. The remainder keeps the angle below 360, so it does not lose precision
// as it grows.
void Rotate::OnFrame() {
    constexpr float kDegreesPerSecond = 100;
    angle = std::fmod(angle + kDegreesPerSecond * Time::Delta(), 360.0f);
    Vec3 scale = object->Scale();
    scale.x = fullWidth * Vec2::FromAngle(angle).x;
    object->SetScale(scale);
}

// The routine takes a remainder by the number of pictures, so it must not start with none.
void SpriteRotator::OnStart() {
    if (sprites.empty()) {
        Log::Error("Sprites list is empty");
        return;
    }
    Start(ShowInTurn());
}

Routine SpriteRotator::ShowInTurn() {
    constexpr float kDelaySeconds = 10;
    const int count = static_cast<int>(sprites.size());
    // The remainder wraps the index: with 3 pictures, 2 is followed by 0. The loop has no end of
    // its own.
    for (int index = Random::Cosmetic().Int(0, count);; index = (index + 1) % count) {
        targetImage->sprite = sprites.at(index);
        co_await Seconds(kDelaySeconds);
    }
}

void BreathingEffect::OnStart() { img = object->Get<Image>(); }

void BreathingEffect::OnFrame() {
    // Moves the sine from -1..1 to 0..1 for the opacity. With a duration of 2, a whole pulse takes
    // 4 seconds. All images read the same clock, so those with equal durations pulse together.
    img->color.a = (std::sin(Time::Now() * std::numbers::pi_v<float> / duration) + 1) / 2;
}

void UiImageAnimator::OnStart() { displayImage = object->Get<Image>(); }

void UiImageAnimator::OnFrame() {
    // Without a renderer the image keeps the last picture it had.
    if (currentRenderer) displayImage->sprite = currentRenderer->sprite;
}

void HideAfterDelay::OnEnable() {
    // OnDisable cancels this call, so an object that is hidden early and shown again gets the full
    // delay.
    After(delayTime, [this] { HideThisObject(); });
}

// Taken once and not on each activation, so an object disabled in mid-flight does not make its
// raised position the new origin.
void IconScaler::OnCreate() {
    originalPosition = object->AnchoredPosition();
    originalScale = object->Scale();
}

void IconScaler::OnEnable() {
    // A height of 0 would count as reached on every frame, so the object is left still.
    if (maxHeight != 0) floating = Start(Float());
}

Routine IconScaler::Float() {
    const float direction = maxHeight > 0 ? 1 : -1;
    while (true) {
        // The direction makes the distance positive both ways: with a height of -5, a point 5
        // below the origin gives -5 * -1 = 5.
        const float travelled = (object->AnchoredPosition().y - originalPosition.y) * direction;
        if (travelled >= std::abs(maxHeight)) {
            object->SetAnchoredPosition(originalPosition);
            object->SetScale(originalScale);
        }
        object->SetAnchoredPosition(object->AnchoredPosition() + Vec2{0, direction * moveSpeed * Time::Delta()});
        co_await NextFrame();
    }
}

void LocalizationText::DetectLanguage() { object->Get<Label>()->SetText(Localization::Text(id)); }

void LocalizationText::OnEnable() {
    // PlayerInfo must exist by the time this object is enabled.
    PlayerInfo::instance->OnLanguageSettingChanged.Add(this, &LocalizationText::DetectLanguage);
}

void LocalizationText::OnDisable() {
    // PlayerInfo may already be gone when this object is disabled, and then there is nothing to
    // unsubscribe from.
    if (PlayerInfo::instance) PlayerInfo::instance->OnLanguageSettingChanged.Remove(this);
}
