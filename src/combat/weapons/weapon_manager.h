// Puts the equipped weapon into the hero's hand, and keeps its stats with their bonuses.
#pragma once

#include <vector>

#include "engine/scene/object.h"

class PlayerStatus;
struct EquipmentInfo;
struct SkillInfo;

class WeaponManager : public Component {
public:
    Ref<Object> weaponsObjectController;  // the parent of the live weapon
    Shared<EquipmentInfo> startingWeapon;
    Shared<SkillInfo> skillInfo;                 // the skill to which the weapon's damage is counted
    std::vector<Shared<EquipmentInfo>> weapons;  // all that were ever added

    // Takes the place of the live weapon within 0.3 s.
    void AddWeapon(Shared<EquipmentInfo> weaponData);
    // The object with the WeaponBase.
    Ref<Object> CurrentWeapon() const { return currentWeapon; }
    Ref<Object> WeaponsObjectController() const { return weaponsObjectController; }
    Shared<EquipmentInfo>& StartingWeapon() { return startingWeapon; }
    void SetWeaponSkillInfo(Shared<SkillInfo> info) { skillInfo = std::move(info); }
    Shared<SkillInfo> GetWeaponSkillInfo() const { return skillInfo; }

    // ---- Stats. Times are seconds.

    float _baseCd = 0, _baseAspd = 0, _baseKnockBack = 0;
    int _baseAtkCount = 0;
    float _minCd = 0, _minAspd = 0;
    float _flatCdBonus = 0, _flatAspdBonus = 0;
    int _flatAtkCountBonus = 0;
    float _CdModifier = 1, _AspdModifier = 1, _weaponKnockBackModifier = 1;
    float _weaponCd = 0, _weaponAspd = 0, _weaponAtkCount = 0, _weaponKnockBack = 0;

    void SetBaseStat(Shared<EquipmentInfo> data);
    void SetTotalWeaponStat();
    // Each of these adds a bonus: take it back by passing it negated. A modifier of 0.1 is ten percent.
    void SetFlatCdBonus(float bonus) { AddTo(_flatCdBonus, bonus); }
    void SetFlatAspdBonus(float bonus) { AddTo(_flatAspdBonus, bonus); }
    void SetFlatAtkCountBonus(int bonus) { AddTo(_flatAtkCountBonus, bonus); }
    void SetCdModifier(float modifier) { AddTo(_CdModifier, -modifier); }
    void SetAspdModifier(float modifier) { AddTo(_AspdModifier, -modifier); }
    void SetKnockBackModifier(float modifier) { AddTo(_weaponKnockBackModifier, modifier); }

    // Shortened by EggTimer.
    float GetWeaponCd() const;
    // Shortened by RapidFire.
    float GetWeaponAspd() const;
    float GetWeaponAttackCount() const { return _weaponAtkCount; }

    DESCRIBE(WeaponManager, Component, FIELDS(weaponsObjectController, startingWeapon),
             STATE(skillInfo, currentWeapon, _weaponCd, _weaponAspd, _weaponAtkCount, _weaponKnockBack),
             ACTIONS(AddWeapon))

private:
    void OnCreate() override;
    Routine ReplaceWeapon(Shared<EquipmentInfo> weaponData);
    template <class T>
    void AddTo(T& stat, T bonus) {
        stat += bonus;
        SetTotalWeaponStat();
    }

    Ref<PlayerStatus> playerStatus;
    Ref<Object> currentWeapon;
    RoutineHandle replacing;
};
