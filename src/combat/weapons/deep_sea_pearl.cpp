/*
 * Hurts enemies that a pearl touches, and drives one pearl that circles and one that pulses. A
 * touch starts a routine of its own for that enemy, so several delayed hits can be pending at
 * once. The controller holds the circling pearl as entry 0 and the pulsing one as entry 1, so the
 * list needs both in that order.
 */
#include "combat/weapons/deep_sea_pearl.h"

#include "combat/enemies/enemy.h"
#include "combat/weapons/weapon_effects.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "run/game_manager.h"

REGISTER(DeepSeaPearl)
REGISTER(DeepSeaPearlController)

namespace {

constexpr float kPulseSlowness = 20;                      // percent
constexpr float kPulseHitDelay = 1, kPulseLinger = 0.5f;  // seconds

}  // namespace

void DeepSeaPearl::OnTriggerEnter(Collider& other) {
    if (GameManager::IsPaused()) return;
    // The attack is rolled at the touch, so a delayed hit keeps the damage it had then.
    if (const auto enemy = other.object->Get<Enemy>()) Start(Hurt(enemy, RollAttack()));
}

Routine DeepSeaPearl::Hurt(Ref<Enemy> enemy, WeaponHit hit) {
    if (pearlType == DeepSeaPearlType::AoE) {
        enemy->TakeSlownes(kPulseSlowness);
        co_await Seconds(kPulseHitDelay);
    }
    // A hit that falls in a pause does nothing to the enemy, so it shows and counts nothing either.
    if (!enemy || enemy->isDeath || !enemy->object->IsActive() || GameManager::IsPaused()) co_return;
    if (PostDamage(hit.damage, enemy->object->Position(), hit.isCrit, enemy)) {
        CountWeaponDamage(hit.damage);  // as every weapon's hit does, for the run's damage summary
    }
    enemy->TakeDamage(hit.damage);
}

void DeepSeaPearlController::OnStart() {
    Start(Pulse());
    UpdateValue();
}

void DeepSeaPearlController::OnFrame() {
    // Applies the speed and range fields again, so that values changed during play take effect.
    if (Input::KeyPressed(Key::Space)) UpdateValue();
}

void DeepSeaPearlController::UpdateValue() {
    SetRotateSpeed(rotateSpeed);
    SetRange(rotateRange);
}

void DeepSeaPearlController::SetRotateSpeed(float newRotateSpeed) { rotateObject->rotateSpeed = newRotateSpeed; }

void DeepSeaPearlController::SetRange(float newRotateRange) {
    pearl.at(0)->SetPosition(object->Position() + Vec3(newRotateRange, 0));
}

Routine DeepSeaPearlController::Pulse() {
    while (true) {
        co_await Seconds(pulseDelay);
        Tween::Scale(pearl.at(1), radiusAoE, speedAoE);
        // Outlasts the growth by half a second; a shorter wait would let the tween overwrite the
        // reset to 0. With a delay of 3 and a growth of 1, a pulse comes every 4.5 seconds.
        co_await Seconds(speedAoE + kPulseLinger);
        pearl.at(1)->SetScale(0);
    }
}
