// The hero's numbers: its totals, its health, the values of its passive skills, and its level in the run.
#pragma once

#include <vector>

#include "core/global_enum.h"
#include "engine/scene/object.h"

class HealthBar;
class PlayerStatus;
class WeaponManager;
struct CharacterInfo;

class PlayerDetail : public Component {
public:
    Ref<PlayerStatus> playerStatus;
    Ref<WeaponManager> weaponManager;

    Routine StartSetUp();
    // After a change of character; it also refills the health.
    void ChangePlayerData();
    Ref<WeaponManager> GetWeaponData() const { return weaponManager; }

    // ---- Totals: (base + flat bonus) x modifier x passive modifier

    float _baseAtk = 0, _baseDef = 0, _baseHp = 0;
    float _flatBonusAtk = 0, _flatBonusDef = 0, _flatBonusHp = 0;
    float _atkModifier = 1, _defModifier = 1, _hpModifier = 1;
    float _atkPassiveModifier = 1, _defPassiveModifier = 1, _hpPassiveModifier = 1;
    float _maxCritRate = 100, _baseCritRate = 0, _baseCritDmg = 0, _critRateBonus = 0, _critDmgBonus = 0;  // percent
    float _basemspd = 0, _bonusMspd = 0;
    float _charAtk = 0, _charDef = 0, _charHp = 0, _charCritRate = 0, _charCritDmg = 0, _charMspd = 0;
    float _skillDurationModifier = 0, _skillCdModifier = 0;

    // At the level that the record holds for the selected character.
    void SetBaseCharacterStat(Shared<CharacterInfo> data);
    // Each of these adds: take a bonus back by passing it negated. None changes the current health.
    void SetFlatAttackBonus(float bonus) { AddTo(_flatBonusAtk, bonus); }
    void SetFlatDefenseBonus(float bonus) { AddTo(_flatBonusDef, bonus); }
    void SetFlatHpBonus(float bonus) { AddTo(_flatBonusHp, bonus); }
    void SetAtkBonusModifier(float bonus) { AddTo(_atkModifier, bonus); }
    void SetDefBonusModifier(float bonus) { AddTo(_defModifier, bonus); }
    void SetHpBonusModifier(float bonus) { AddTo(_hpModifier, bonus); }
    void SetCritRateBonus(float bonus) { AddTo(_critRateBonus, bonus); }
    void SetCritDmgBonus(float bonus) { AddTo(_critDmgBonus, bonus); }
    void SetMoveSpeedBonus(float bonus) { AddTo(_bonusMspd, bonus); }
    void SetSkillDurationBonus(float bonus) { _skillDurationModifier += bonus; }
    void SetSkillCdBonus(float bonus) { _skillCdModifier += bonus; }

    float GetCharAttack() const { return _charAtk; }
    float GetCharDefense() const { return _charDef; }
    float GetCharHp() const { return _charHp; }
    float GetCharCritRate() const { return _charCritRate; }
    float GetCharCritDmg() const { return _charCritDmg; }
    float GetCharMoveSpeed() const { return _charMspd; }
    float GetSkillDurationModifier() const { return _skillDurationModifier; }
    float GetSkillCdModifier() const { return _skillCdModifier; }

    // ---- Passive skills

    float buffHP = 0, buffATK = 0, buffDEF = 0, buffMoveSpeed = 0, buffWeapon = 0;  // shares, held in the modifiers
    float buffBaking = 0, buffBasket = 0, buffStamina = 0, buffCook = 0, fishingNet = 0;  // percent, as are the next
    float buffProjectile = 0, cooldownCut = 0, regenHP = 0;

    // The value of the skill's new rank, in place of that of its last.
    void SetPassiveValue(GlobalEnum::PlayerSkill skill, float value);
    // 1 for a skill that is not passive.
    float GetPassiveValue(GlobalEnum::PlayerSkill skill) const;

    // ---- Health

    float playerCurrentHP = 0;     // may fall below 0
    float playerCurrentMaxHP = 0;  // at the last refill

    void DamagePlayerHP(float damage);
    // In percent of the character's health at level 1, not of the total.
    void HealPlayerHP(float percent);
    // The same, but only for more than 0 and up to 100 percent.
    void AddPlayerHP(float percent);
    // These three refill.
    void CalculateFirstPlayerHP();
    void ResetPlayerHp() { CalculateFirstPlayerHP(); }
    void UpdateHealthBar() { CalculateFirstPlayerHP(); }
    float GetPlayerCurrentHP() const { return playerCurrentHP; }
    float GetPlayerMaxHP() const { return _charHp; }

    // ---- Experience

    struct LevelEXP {
        int fromLevel = 0, toLevel = 0;
        float valueScale = 1;  // by which each level needs more than the last

        DESCRIBE_RECORD(LevelEXP, FIELDS(fromLevel, toLevel, valueScale))
    };

    std::vector<LevelEXP> playerLevelEXPList;  // the last bracket has no end
    float playerNextExp = 10;                  // the level rises once this is exceeded
    float playerCurrentEXP = 0;
    int playerCurrentLevel = 0;  // one less than is shown
    bool isLeveling = false;     // gains wait meanwhile

    // Raises the level by one at most; what is left over counts at the next gain.
    Routine CalculatePlayerEXP(float gain);
    void AddPlayerEXP(float gain) { Start(CalculatePlayerEXP(gain)); }
    void FirstEXPandLevelSetup();
    void SetOnLeveling(bool value) { isLeveling = value; }
    void SetCurrentEXP(float experience) { playerCurrentEXP = experience; }
    void SetMaxEXP(float experience) { playerNextExp = experience; }
    void SetPlayerCurrentLevel(int level) { playerCurrentLevel = level; }
    float GetPlayerCurrentEXP() const { return playerCurrentEXP; }
    float GetPlayerCurrentLevel() const { return static_cast<float>(playerCurrentLevel); }

    // ---- The first stat model. Healing still rests on its playerBaseHP; the rest decides nothing in a fight.

    float playerBaseATK = 550, playerBaseDEF = 10, playerBaseHP = 1000;
    int characterCritRate = 0, characterCritDMG = 0;
    float playerBonusATK = 0, playerBuffATK = 0, playerBonusDEF = 0, playerBonusHP = 0, playerDebuffHP = 0;
    float playerModifierWeapon = 1, playerCritATK = 0, playerCurrentATK = 0, playerCurrentDEF = 0;
    bool isCrit = false;

    void LoadPlayerBonusValue();
    void SavePlayerBonusValue();
    void AddBonusATK(float value) { AddAndSave(playerBonusATK, value); }
    void AddBonusDEF(float value) { AddAndSave(playerBonusDEF, value); }
    void AddBonusHP(float value) { AddAndSave(playerBonusHP, value); }
    void AddBonusCritATK(float value);
    void AddModifierWeapon(float value);
    void CalculateFirstPlayerATK();
    void CalculateFirstPlayerDEF();
    float CalculateCritDamage();
    float GetPlayerCurrentATK() { return CalculateCritDamage(); }
    float GetBaseATK() const { return playerBaseATK; }
    float GetPlayerCurrentDEF() const { return playerCurrentDEF; }
    bool GetIsCrit() const { return isCrit; }
    Routine ReCalculateData();
    void ResetCharStatus();

    // ---- For the developer's overlay

    void C_Heal();
    void C_ATK_UP() { NudgeAttack(10); }
    void C_ATK_DEC() { NudgeAttack(-10); }
    void C_SPD_UP() { NudgeSpeed(1); }
    void C_SPD_DEC() { NudgeSpeed(-1); }

    DESCRIBE(PlayerDetail, Component, FIELDS(playerLevelEXPList, playerNextExp, _maxCritRate),
             STATE(_baseAtk, _baseDef, _baseHp, _flatBonusAtk, _flatBonusDef, _flatBonusHp, _atkModifier, _defModifier,
                   _hpModifier, _charAtk, _charDef, _charHp, _charCritRate, _charCritDmg, _charMspd, playerCurrentHP,
                   playerCurrentEXP, playerCurrentLevel, isLeveling),
             ACTIONS(DamagePlayerHP, ResetPlayerHp, SetFlatAttackBonus, SetFlatHpBonus, C_Heal, C_ATK_UP, C_ATK_DEC,
                     C_SPD_UP, C_SPD_DEC))

private:
    static constexpr float kSetUpStep = 0.1f;  // seconds

    void OnCreate() override;

    void AddTo(float& stat, float bonus);
    void SetTotalCharacterStat();
    void LogTotals() const;
    static float PlayerDetail::* FieldOf(GlobalEnum::PlayerSkill skill);
    void ReplaceShare(float& modifier, float& share, float percent);
    void UpdateFishingNet();
    void ShowHealth();
    Routine RegenHP();
    float BracketScale() const;
    void LevelUp();
    void LoadCharacterValues();
    void AddAndSave(float& bonus, float value);
    void NudgeAttack(float amount);
    void NudgeSpeed(float amount);

    Ref<HealthBar> hpBar;
    RoutineHandle regeneration;
    float expTemp = 0;  // gains that wait for isLeveling to clear
};
