/*
 * Lets the owner attack when a contact passes IsTouch. Bullets, rockets and lightning then return
 * to the pool at once, while the other kinds stay for further contacts. The earthquake and the
 * rocket advance frame by frame, the lightning through a routine.
 */
#include "combat/hazards/hazards.h"

#include "combat/enemies/enemy.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

REGISTER(Projectiles)
REGISTER(Explosion)
REGISTER(ToxicMist)
REGISTER(Earthquake)
REGISTER(KrabotRocket)
REGISTER(LightningStrike)

namespace {

constexpr Vec3 kRocketOvershoot{0, 1.5f};  // a rocket's marker lies this far below its target

}  // namespace

void Projectiles::OnTriggerEnter(Collider& other) {
    if (!IsTouch(other)) return;
    enemy->Attack();
    DisableTime();
}

void Explosion::OnTriggerEnter(Collider& other) {
    if (IsTouch(other)) enemy->Attack();
}

void ToxicMist::OnTriggerStay(Collider& other) {
    if (IsTouch(other)) enemy->Attack();
}

// ---- Earthquake

void Earthquake::DisableDMGArea() {
    ShowStrike(false);
    circleTiming->SetScale(0);
    timer = 0;
}

void Earthquake::ShowStrike(bool striking) {
    // Warning and strike exclude each other, and the attack collider is on only during the strike.
    sprite->SetEnabled(!striking);
    circleTiming->SetActive(!striking);
    boxColliderAttack->SetEnabled(striking);
    quakeFX->SetActive(striking);
}

void Earthquake::OnFrame() {
    timer += Time::Delta();
    // With a duration of 2, half a second gives a scale of 0.25. The clamp holds the circle at
    // full size afterwards.
    circleTiming->SetScale(Clamp01(timer / duration));
}

void Earthquake::OnTriggerEnter(Collider& other) {
    if (!IsTouch(other)) return;
    Log::Info("DAMAGE FROM QUAKE");
    enemy->Attack();
}

// ---- KrabotRocket

void KrabotRocket::OnDisable() {
    HarmingObject::OnDisable();
    // The marker hangs under the rocket's parent, not the rocket, so it has to be removed here,
    // also when the lifetime ends in mid-dive.
    if (tmpIndicator) tmpIndicator->Destroy();
    isFalling = false;
}

void KrabotRocket::OnFrame() {
    timeToFall -= Time::Delta();
    // Time and height must both be reached: a rocket whose time is up below upperBound keeps
    // rising.
    if (timeToFall >= 0 || !enemy->targetDestination) return;
    if (!isFalling && object->Position().y >= upperBound) Turn();
    if (!isFalling) return;
    rb->velocity = {0, -fallSpeed};
    if (object->Position().y > bottomBound) return;
    // Must come before DisableTime, because the effect is placed by the marker, which OnDisable
    // destroys.
    SpawnVfx();
    DisableTime();
}

void KrabotRocket::Turn() {
    // For a hero at height 2 the marker and bottomBound lie at 0.5. The dive ends there, and
    // SpawnVfx adds the 1.5 back.
    const Vec3 marker = enemy->targetDestination->Position() - kRocketOvershoot;
    object->SetRotation(-90);
    object->SetPosition({marker.x, object->Position().y});
    bottomBound = marker.y;
    tmpIndicator = Instantiate(indicatorRocketArea, marker, 0, object->Parent());
    isFalling = true;
}

void KrabotRocket::OnTriggerEnter(Collider& other) {
    // Besides keeping the climb harmless, isFalling ensures that the marker exists for SpawnVfx.
    if (!isFalling || !IsTouch(other)) return;
    SpawnVfx();
    enemy->Attack();
    DisableTime();
}

void KrabotRocket::SpawnVfx() { vfxExplosion->Spawn(*enemy, tmpIndicator->Position() + kRocketOvershoot); }

// ---- LightningStrike

void LightningStrike::ResetAreaStrike() {
    lightningStrike->SetActive(false);
    indicator->SetActive(true);
    boxColliderAttack->SetEnabled(false);
    // A routine left from an earlier start would otherwise enable the collider during the new
    // warning.
    StopAllRoutines();
    Start(Strike());
}

Routine LightningStrike::Strike() {
    // With timeToStrike at 2, the bolt shows at 2 seconds, can hurt from 2.35, and the marker goes
    // at 2.45.
    co_await Seconds(timeToStrike);
    lightningStrike->SetActive(true);
    co_await Seconds(0.35f);
    boxColliderAttack->SetEnabled(true);
    co_await Seconds(0.1f);
    indicator->SetActive(false);
}

void LightningStrike::OnTriggerEnter(Collider& other) {
    if (!IsTouch(other)) return;
    enemy->Attack();
    DisableTime();
}
