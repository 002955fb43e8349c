/*
 * Paces the attacks of a weapon and handles what surrounds a hit: the critical roll, the number on
 * screen, the totals and the burning. The weapon manager supplies the counts and times, and
 * SetDivider copies them in before the loop can keep the right pace. Whoever deals the damage
 * rolls first, hurts the target, and then calls PostDamage, whose answer decides whether
 * CountWeaponDamage follows.
 */
#include "combat/weapons/weapon_base.h"

#include <fmt/core.h>

#include "combat/enemies/enemy.h"
#include "combat/weapons/damage_over_time.h"
#include "combat/weapons/weapon_manager.h"
#include "core/debug_logger.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/find.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/display/message_system.h"
#include "run/game_manager.h"
#include "run/hero/character_detail.h"
#include "run/hero/player_detail.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_status.h"

REGISTER(WeaponBase)

namespace {

constexpr float kCritFactor = 1.5f;
constexpr Vec3 kTextOffset{0, 0.5f};
constexpr float kMountDelay = 2, kBurnTime = 5;  // seconds
constexpr float kBurnPercent = 5;                // of the hero's attack, each second

// Adds to the run's total, and gives the number to show.
int CountForRun(float damage) {
    // The fraction is cut off: 12.9 counts and shows as 12, while CountWeaponDamage receives the
    // damage uncut.
    const int shown = static_cast<int>(damage);
    GameManager::instance->gameplayUIManager->SetPlayerDMGCount(shown);
    return shown;
}

}  // namespace

void WeaponBase::OnCreate() {
    playerMove = object->GetInParents<PlayerMovement>();
    playerDetail = Find<PlayerDetail>();
    playerStatus = Find<PlayerStatus>();
    weaponManager = Find<WeaponManager>();
}

void WeaponBase::OnFrame() {
    if (!GameManager::IsPaused()) RunAttackLoop();
    TurnHoldingObject();
}

// With three attacks 0.2 s apart and a cooldown of 1 s, the attacks come about 0.2 s after one
// another, and the next volley opens about 1.2 s after the last of them, because the attack timer
// is refilled too and waits for the cooldown. A frame makes one attack at most, however short the
// divider.
void WeaponBase::RunAttackLoop() {
    cooldownLeft -= Time::Delta();
    if (cooldownLeft >= 0) return;
    atkSpeedTimer -= Time::Delta();
    if (atkSpeedTimer < 0) {
        atkSpeedTimer = atkSpeedDivider;
        ++tmpAttackCount;
        Attack();
    }
    if (tmpAttackCount < projectileCount) return;
    tmpAttackCount = 0;
    cooldownLeft = weaponManager->GetWeaponCd();
    atkSpeedTimer = atkSpeedDivider;
}

// The character is mirrored when it walks left: `side` undoes that, and keeps the weapon's top up.
void WeaponBase::TurnHoldingObject() {
    // The hero's movement is read below without a check, so isRotate belongs only on a weapon that
    // sits under the hero.
    if (!isRotate || !holdingObject) return;
    const float side = std::copysign(1.f, playerMove->playerSprite->Scale().x);
    holdingObject->SetScale({side, side, 1});
    // Walking straight left, side is -1: the half turn and the scale of -1 on both axes cancel
    // out, and the character's own mirroring alone points the weapon left.
    holdingObject->SetLocalRotation(side * playerMove->movementVector.Angle());
}

// The counts and the divider are copies, so a later bonus reaches them only when this runs again;
// the cooldown is read afresh after each volley. A pace of 1.5 s with a count of 3 gives 0.5 s,
// and the floor of 1 keeps a count of zero from dividing by zero.
void WeaponBase::SetDivider() {
    weaponAttackCount = projectileCount = weaponManager->GetWeaponAttackCount();
    atkSpeedDivider = weaponManager->GetWeaponAspd() / std::max(weaponAttackCount, 1.f);
    DebugLogger::Log(fmt::format("ATTACK SPEED DIVIDER : {}", atkSpeedDivider));
}

void WeaponBase::SetHolding() { Start(Mount()); }

Routine WeaponBase::Mount() {
    co_await Seconds(kMountDelay);
    const auto hand = playerMove->characterDetail->holdingParent;
    // A holding object that is already set is kept. Until this has run there may be none, so code
    // that uses it has to check.
    if (!holdingObject && hand->ChildCount() > 0) holdingObject = hand->Child(0);
    if (isGun && holdingObject) projectileOutput = holdingObject->Child(1);
}

WeaponHit WeaponBase::RollHit(float damage) const {
    // The comparison is strict, so a rate of 0 never gives a critical hit.
    const bool isCrit = playerDetail->GetCharCritRate() > static_cast<float>(Random::Int(0, 100));
    return {isCrit ? damage * kCritFactor : damage, isCrit};
}

WeaponHit WeaponBase::RollAttack() const { return RollHit(playerDetail->GetCharAttack()); }

bool WeaponBase::PostDamage(float damage, Vec3 targetPosition, bool crit, Ref<Enemy> enemy) const {
    if (hitEffect) Instantiate(hitEffect, targetPosition);
    const Vec3 place = targetPosition + kTextOffset;
    // This reads the shield as the hit left it. Without an enemy there is no shield to ask about,
    // and the damage counts.
    if (enemy && enemy->enemyStats.shield > 0) {
        MessageSystem::instance->PostShieldMessage(place);
        return false;
    }
    MessageSystem::instance->PostMessage(CountForRun(damage), place, crit);
    return true;
}

void WeaponBase::DoTPostDamage(float damage, Vec3 targetPosition, Color color) const {
    MessageSystem::instance->DoTPostMessage(CountForRun(damage), targetPosition + kTextOffset, color);
}

void WeaponBase::CountWeaponDamage(float damage) const {
    playerStatus->playerAbility->UpdateSkillDamageCount(weaponManager->skillInfo, damage);
}

void WeaponBase::ApplyingDoT(Ref<Enemy> enemy) {
    if (!damageOverTime || !enemy) return;
    DebugLogger::Log("DOT on Enemy : " + enemy->object->Name());
    auto effect = enemy->object->Get<DamageOverTime>();
    // One component is reused for later hits, so they do not pile up on the enemy. The weapon's
    // own damageOverTime serves as the switch and the source of the colour; time and strength come
    // from the constants above.
    if (!effect) effect = enemy->object->Add<DamageOverTime>();
    DebugLogger::Log("DOT : " + effect->object->Name());
    effect->textDamageColor = damageOverTime->textDamageColor;
    effect->DoTSetup(kBurnTime, kBurnPercent, this);
}
