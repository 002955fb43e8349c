/*
 * Turns the hero's touch into a timed blast and a one-second flash of the screen. The touch hands
 * the blast its damage, then a routine waits out the fuse and switches the blast's object on and,
 * after its duration, off again. Switching it on starts the growth, and contacts deal the damage.
 * Spending a blast zeroes its damage, so it must be set anew before the next.
 */
#include "combat/pickups/pickable_bomb.h"

#include "combat/enemies/enemy.h"
#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/text/numbers.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"

REGISTER(BombFX)
REGISTER(PickableBomb)
REGISTER(BombCanvasFX)

namespace {

constexpr float kAttackFactor = 2;
constexpr Vec3 kBlastScale{35, 35, 1};
constexpr float kBlastSeconds = 1.25f;

}  // namespace

// ---- PickableBomb

void PickableBomb::OnEnable() {
    Pickable::OnEnable();
    bombSpriteRenderer->SetActive(true);
    animator->Play("Pickable_Bomb_Idle");
}

void PickableBomb::OnHeroTouch() {
    onPick = true;
    onMagnet = false;
    // Fixed at the touch, before the fuse: an attack of 50 gives a blast of 100, even if the
    // attack changes meanwhile.
    bombObject->SetBombDamage(kAttackFactor * Hero()->GetPlayerATK());
    PlayEffect("SFXBombPrepare");
    animator->Play("Pickable_Bomb_Explode");
    Start(Explode());
}

Routine PickableBomb::Explode() {
    bombSpriteRenderer->SetActive(false);
    Find<BombCanvasFX>()->BombCanvasUI();
    PlayEffect("UseBomb");
    co_await Seconds(pickableInfo->pickableCooldown);
    bombObject->object->SetActive(true);
    co_await Seconds(pickableInfo->pickableDuration);
    bombObject->object->SetActive(false);
    co_await ReturnSoon();
}

// ---- BombFX

void BombFX::SetBombDamage(float damageValue) {
    damage = damageValue;
    DebugLogger::Log("Bomb Damage: " + ToText(damage));
}

void BombFX::OnEnable() {
    reached.clear();
    Tween::Scale(object, kBlastScale, kBlastSeconds).SetEase(Ease::InBounce).OnComplete(this, [this] { Spend(); });
}

void BombFX::OnDisable() {
    // Stops the growth before the scale is reset, or a tween still running would stretch the
    // object again.
    Tween::KillAll(object);
    Spend();
}

void BombFX::Spend() {
    damage = 0;
    object->SetScale(1);
}

void BombFX::OnTriggerEnter(Collider& other) {
    const Ref<IDamageable> target = other.object->Get<IDamageable>();
    // The pause is tested before the insert, so a contact made in a pause does not use up the
    // target's one hit.
    if (!target || GameManager::IsPaused() || !reached.insert(other.object->Serial()).second) return;
    if (const Ref<Enemy> enemy = target.As<Enemy>()) {
        PostDamage(damage, other.object->Position(), playerStatus->GetCrit(), enemy);
        enemy->AoEDamage();
    }
    Log::Info("Bomb Damage: " + ToText(damage));
    target->TakeDamage(damage);
}

// ---- BombCanvasFX

Routine BombCanvasFX::ExplodeFX() {
    bombFX->SetActive(true);
    co_await Seconds(1);
    bombFX->SetActive(false);
}
