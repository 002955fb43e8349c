/*
 * Sends each stat passive's value to its own hero bonus through Actions. StatPassive calls Raise
 * with 1 to apply and -1 to remove, so one line per class serves both directions. Nothing here
 * remembers whether a bonus is active, so every apply needs exactly one remove.
 */
#include "equipment/passives/stat_passives.h"

#include "core/actions.h"

REGISTER(StatPassive)
REGISTER(EmptyPassive)
REGISTER(AttackPercentageBonus)
REGISTER(DefensePercentageBonus)
REGISTER(HpPercentageBonus)
REGISTER(AttackSpeedBonus)
REGISTER(WeaponCdBonus)
REGISTER(KnockBackBonus)
REGISTER(SkillCdBonus)
REGISTER(SkillDurationBonus)
REGISTER(CriticalRateBonus)
REGISTER(CriticalDamageBonus)
REGISTER(MoveSpeedBonus)

void AttackPercentageBonus::Raise(float sign) { Actions::AddAttackModifier(sign * percentage); }

void DefensePercentageBonus::Raise(float sign) { Actions::AddDefenseModifier(sign * percentage); }

void HpPercentageBonus::Raise(float sign) { Actions::AddHpModifier(sign * percentage); }

void AttackSpeedBonus::Raise(float sign) { Actions::AddAspdBonus(sign * aspdBonus); }

void WeaponCdBonus::Raise(float sign) { Actions::AddWeaponCdBonus(sign * cdBonus); }

void KnockBackBonus::Raise(float sign) { Actions::AddKnockBackBonus(sign * knockBackBonus); }

void SkillCdBonus::Raise(float sign) { Actions::AddSkillCdBonus(sign * skillCdBonus); }

void SkillDurationBonus::Raise(float sign) { Actions::AddSkillDurationBonus(sign * durationBonus); }

void CriticalRateBonus::Raise(float sign) { Actions::AddCriticalRate(sign * criticalRateBonus); }

// CriticalDamageBonusAfterKills uses the same action, so both values have to be in the same unit.
void CriticalDamageBonus::Raise(float sign) { Actions::AddCriticalDamage(sign * criticalDmgBonus); }

// Shared with the speed earned by kills, which adds and takes back its own amount separately.
void MoveSpeedBonus::Raise(float sign) { Actions::AddMovementSpeedBonus(sign * speedBonus); }
