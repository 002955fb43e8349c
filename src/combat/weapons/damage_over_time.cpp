/*
 * Deals a burn in ticks of 0.3 seconds to the enemy that carries it. DoTSetup stores the numbers
 * and starts the effect, OnFrame decides when a tick is due, and Tick deals it and ends the burn
 * on death or at full duration. Time is counted in ticks dealt, so a pause uses up none of it.
 */
#include "combat/weapons/damage_over_time.h"

#include "combat/enemies/enemy.h"
#include "combat/weapons/weapon_base.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"

REGISTER(DamageOverTime)
REGISTER(Burn)

namespace {

constexpr float kTimeBetweenDamage = 0.3f;  // seconds

}  // namespace

void DamageOverTime::DoTSetup(float duration, float percentage, Ref<WeaponBase> weapon) {
    damageOverTimeDuration = duration;
    damagePerSecondPercentage = percentage;
    weaponBase = weapon;
    StartEffect();
}

void DamageOverTime::StartEffect() {
    // A running effect keeps its elapsed time and last tick, so repeated hits cannot put off the
    // next one.
    if (std::exchange(isEffectActive, true)) return;
    lastDamageTime = Time::Now();
}

void DamageOverTime::StopEffect() {
    isEffectActive = false;
    timeElapsed = 0;
}

float DamageOverTime::GetAttackDamage() const { return weaponBase->playerStatus->GetPlayerATK(); }

void DamageOverTime::OnFrame() {
    if (!isEffectActive || GameManager::IsPaused() || Time::Now() - lastDamageTime < kTimeBetweenDamage) return;
    // The weapon may go while the burn lasts, and Tick reads the hero's attack through it.
    if (!weaponBase) {
        Log::Info("Weapon Base Null : ");
        return StopEffect();
    }
    Tick();
}

void DamageOverTime::Tick() {
    // An attack of 100 at 20 percent gives 20 a second, so 6 a tick.
    const float damage = kTimeBetweenDamage * (GetAttackDamage() * damagePerSecondPercentage / 100);
    const auto enemy = object->Get<Enemy>();
    enemy->TakeDamage(damage);
    Log::Info("Weapon Base Found : " + weaponBase->object->Name());
    if (enemy->isDeath) return StopEffect();

    weaponBase->DoTPostDamage(damage, object->Position(), textDamageColor);
    timeElapsed += kTimeBetweenDamage;
    lastDamageTime = Time::Now();
    // A duration of 1 second takes four ticks, as the third only reaches 0.9.
    if (timeElapsed >= damageOverTimeDuration) StopEffect();
}
