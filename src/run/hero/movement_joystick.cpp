/*
 * Turns a touch into a direction: PointerDown fixes the centre and moves ring and knob there, Drag
 * measures the pull from it, and PointerUp clears the direction and puts both back. The direction
 * carries no strength, as it is normalized; only the knob shows how far the finger went.
 */
#include "run/hero/movement_joystick.h"

#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "run/game_manager.h"

REGISTER(MovementJoystick)

namespace {

constexpr float kAlpha = 100 / 255.f;
constexpr float kReach = 0.25f;  // of the ring's height

}  // namespace

void MovementJoystick::OnStart() {
    VisibleJoystick();
    joystickOriginalPos = joystickBG->AnchoredPosition();
}

void MovementJoystick::PointerDown(Vec2 position) {
    if (GameManager::IsPaused()) return PointerUp();
    joystickTouchPos = position;
    joystick->SetPosition(position);
    joystickBG->SetPosition(position);
    isHeld = true;
}

void MovementJoystick::Drag(Vec2 position) {
    if (GameManager::IsPaused()) return PointerUp();
    // A finger that stayed down through a pause starts afresh where it is now.
    if (!isHeld) PointerDown(position);
    const Vec2 pull = position - joystickTouchPos;
    // A ring 200 pixels high lets the knob go 50 pixels from the centre; a longer pull moves it no
    // further.
    const float joystickRadius = joystickBG->WorldBounds().Size().y * kReach;
    joystickVec = pull.Normalized();
    joystick->SetPosition(joystickTouchPos + joystickVec * std::min(pull.Length(), joystickRadius));
}

void MovementJoystick::PointerUp() {
    joystickVec = {};
    joystick->SetAnchoredPosition(joystickOriginalPos);
    joystickBG->SetAnchoredPosition(joystickOriginalPos);
    isHeld = false;
}

void MovementJoystick::VisibleJoystick() {
    const Color color = Palette::white.WithAlpha(Prefs::GetInt(kHiddenPref) != 0 ? 0 : kAlpha);
    joystick->Get<Image>()->color = color;
    joystickBG->Get<Image>()->color = color;
}
