/*
 * Swaps the hero's weapon in timed steps and works out its cooldown, pace, count and knock-back.
 * Base values come from the equipment, and bonuses arrive through actions or setters; either kind
 * of change recomputes the totals. The live weapon reads those totals through the getters, which
 * also apply the hero's own shortening at the moment of the call.
 */
#include "combat/weapons/weapon_manager.h"

#include "combat/weapons/weapon_base.h"
#include "core/actions.h"
#include "equipment/items/equipment_info.h"
#include "run/hero/character_detail.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_status.h"
#include "skills/skill_info.h"

REGISTER(WeaponManager)

namespace {

constexpr float kStep = 0.1f;  // seconds

// A percent of 20 turns 1.5 s into 1.2 s.
float Shortened(float seconds, float percent) { return seconds * (1 - percent / 100); }

}  // namespace

void WeaponManager::OnCreate() {
    playerStatus = object->Get<PlayerStatus>();
    Actions::AddWeaponCdBonus.Add(this, &WeaponManager::SetCdModifier);
    Actions::AddAspdBonus.Add(this, &WeaponManager::SetAspdModifier);
    Actions::AddKnockBackBonus.Add(this, &WeaponManager::SetKnockBackModifier);
}

void WeaponManager::AddWeapon(Shared<EquipmentInfo> weaponData) {
    replacing.Stop();  // two at once would leave the hero with both weapons
    replacing = Start(ReplaceWeapon(std::move(weaponData)));
}

// A run stopped at one of its waits leaves no stray object, because the next one clears the
// weapon's parent at its start and the hand later on.
Routine WeaponManager::ReplaceWeapon(Shared<EquipmentInfo> weaponData) {
    weaponsObjectController->DestroyChildren();
    co_await Seconds(kStep);

    currentWeapon = Instantiate(weaponData->weaponBasePrefab, weaponsObjectController);
    const auto weapon = currentWeapon->Get<WeaponBase>();
    // The stats must be in place before SetDivider, which reads the totals made from them.
    SetBaseStat(weaponData);
    weapon->SetDivider();
    weapons.push_back(weaponData);
    co_await Seconds(kStep);

    const auto hand = playerStatus->playerMovement->characterDetail->holdingParent;
    hand->DestroyChildren();
    co_await Seconds(kStep);

    if (weaponData->additionalObject) Instantiate(weaponData->additionalObject, hand);
    weapon->SetHolding();
}

void WeaponManager::SetBaseStat(Shared<EquipmentInfo> data) {
    _baseCd = data->baseCd;
    _baseAspd = data->baseAspd;
    _baseAtkCount = data->baseAttackCount;
    _minCd = data->minimalCd;
    _minAspd = data->minimalAspd;
    _baseKnockBack = data->baseKnockBack;
    SetTotalWeaponStat();
}

void WeaponManager::SetTotalWeaponStat() {
    // A base of 2 s, a flat bonus of 0.5 and a modifier of 0.9 give 1.35 s, which a minimum of 1.5
    // raises to 1.5. Modifiers add up: two bonuses of 0.1 leave 0.8, not 0.81.
    _weaponCd = std::max(_minCd, (_baseCd - _flatCdBonus) * _CdModifier);
    _weaponAspd = std::max(_minAspd, (_baseAspd - _flatAspdBonus) * _AspdModifier);
    _weaponAtkCount = static_cast<float>(_baseAtkCount + _flatAtkCountBonus);
    _weaponKnockBack = _baseKnockBack * _weaponKnockBackModifier;
}

// The shortening comes after the minimum, so the result can lie below _minCd.
float WeaponManager::GetWeaponCd() const { return Shortened(_weaponCd, playerStatus->GetPlayerEggTimer()); }
float WeaponManager::GetWeaponAspd() const { return Shortened(_weaponAspd, playerStatus->GetPlayerRapidFire()); }
