/*
 * Works out the hero's stats from base values, flat bonuses and modifiers, and keeps its health,
 * experience and level. Passive skills store their share and go through AddTo, which recomputes
 * all totals, so a caller can read the new total right after. Current health is separate from the
 * totals: a new maximum does not change it until something heals or resets it. Gained experience
 * waits in expTemp while a level-up is under way, and a rise in level then sets the next need and
 * opens the panel.
 */
#include "run/hero/player_detail.h"

#include <fmt/core.h>

#include "combat/weapons/weapon_manager.h"
#include "core/actions.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "engine/text/numbers.h"
#include "equipment/characters/character_info.h"
#include "menu/debug/debug_skill.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/display/health_bar.h"
#include "run/game_manager.h"
#include "run/hero/player_status.h"

REGISTER(PlayerDetail)

using GlobalEnum::PlayerSkill;

namespace {

constexpr double kStatSteps = 10'000;  // to a whole unit
constexpr float kRegenInterval = 5;    // seconds

Ref<GameplayUIManager> Display() { return GameManager::instance->gameplayUIManager; }

}  // namespace

void PlayerDetail::OnCreate() {
    playerStatus = object->Get<PlayerStatus>();
    weaponManager = object->Get<WeaponManager>();
    hpBar = object->GetInChildren<HealthBar>(true);

    Actions::AddAttackModifier.Add(this, &PlayerDetail::SetAtkBonusModifier);
    Actions::AddDefenseModifier.Add(this, &PlayerDetail::SetDefBonusModifier);
    Actions::AddHpModifier.Add(this, &PlayerDetail::SetHpBonusModifier);
    Actions::AddMovementSpeedBonus.Add(this, &PlayerDetail::SetMoveSpeedBonus);
    Actions::AddCriticalRate.Add(this, &PlayerDetail::SetCritRateBonus);
    Actions::AddCriticalDamage.Add(this, &PlayerDetail::SetCritDmgBonus);
    Actions::AddSkillDurationBonus.Add(this, &PlayerDetail::SetSkillDurationBonus);
    Actions::AddSkillCdBonus.Add(this, &PlayerDetail::SetSkillCdBonus);
}

// Each step starts kSetUpStep seconds after the one before, and ReCalculateData is awaited to its
// end before the experience display is set up.
Routine PlayerDetail::StartSetUp() {
    co_await Seconds(kSetUpStep);
    LoadCharacterValues();
    co_await Seconds(kSetUpStep);
    LoadPlayerBonusValue();
    co_await Seconds(kSetUpStep);
    co_await ReCalculateData();
    co_await Seconds(kSetUpStep);
    FirstEXPandLevelSetup();
}

// Also fills the current health up to the new character's maximum.
void PlayerDetail::ChangePlayerData() {
    LoadCharacterValues();
    CalculateFirstPlayerATK();
    CalculateFirstPlayerDEF();
    CalculateFirstPlayerHP();
}

// ---- Totals

void PlayerDetail::SetBaseCharacterStat(Shared<CharacterInfo> data) {
    const auto record = PlayerInfo::instance;
    // The record keeps the levels of the characters in one list, from which playerCharacter picks
    // the entry.
    const int level = SplitInts(record->playerLevel).at(record->playerCharacter);
    _baseAtk = static_cast<float>(data->AttackAt(level));
    _baseDef = static_cast<float>(data->DefenseAt(level));
    _baseHp = static_cast<float>(data->HpAt(level));
    _baseCritRate = static_cast<float>(data->characterCritRate);
    _baseCritDmg = static_cast<float>(data->characterCritDMG);
    _basemspd = data->characterMoveSpeed;
    DebugLogger::Log(
        fmt::format("Character Stats:\nBase ATK: {}\nBase DEF: {}\nBase HP: {}\nCrit Rate: {}%\nCrit DMG: {}%\n"
                    "Move Speed: {}\nCurrent Level: {}",
                    _baseAtk, _baseDef, _baseHp, _baseCritRate, _baseCritDmg, _basemspd, level));
    SetTotalCharacterStat();
}

void PlayerDetail::AddTo(float& stat, float bonus) {
    // Rounded, so that taking a bonus back restores the very same value and not one that shows as 1 less.
    stat = static_cast<float>(std::round((static_cast<double>(stat) + bonus) * kStatSteps) / kStatSteps);
    SetTotalCharacterStat();
}

void PlayerDetail::SetTotalCharacterStat() {
    // Flat bonuses are multiplied too, and the two modifiers multiply each other: base 100, flat
    // 20 and modifiers 1.5 and 1.1 give 120 * 1.5 * 1.1 = 198.
    _charAtk = (_baseAtk + _flatBonusAtk) * _atkModifier * _atkPassiveModifier;
    _charDef = (_baseDef + _flatBonusDef) * _defModifier * _defPassiveModifier;
    _charHp = (_baseHp + _flatBonusHp) * _hpModifier * _hpPassiveModifier;
    _charCritDmg = _baseCritDmg + _critDmgBonus;
    // Only the total is capped, not the bonus. With a cap of 100, base 90 and bonus 30 give 100,
    // and taking 10 of the bonus back still gives 100.
    _charCritRate = std::min(_maxCritRate, _baseCritRate + _critRateBonus);
    _charMspd = _basemspd + _bonusMspd;
    LogTotals();

    const auto overlay = DebugSkill::instance;
    if (!overlay || !overlay->debug) return;
    overlay->maxHP = overlay->curHP = _charHp;
    overlay->atk = _charAtk;
    overlay->speed = _charMspd;
    overlay->ChangeText();
}

void PlayerDetail::LogTotals() const {
    constexpr const char* kStat =
        "Character {0}: {2} (Base {1}: {3}, Flat Bonus {1}: {4}, {1} Modifier: {5}, {1} Passive Modifier: {6})";
    DebugLogger::Log(
        fmt::format(kStat, "Attack", "ATK", _charAtk, _baseAtk, _flatBonusAtk, _atkModifier, _atkPassiveModifier));
    DebugLogger::Log(
        fmt::format(kStat, "Defense", "DEF", _charDef, _baseDef, _flatBonusDef, _defModifier, _defPassiveModifier));
    DebugLogger::Log(fmt::format(kStat, "HP", "HP", _charHp, _baseHp, _flatBonusHp, _hpModifier, _hpPassiveModifier));
    DebugLogger::Log(
        fmt::format("Character Crit Rate: {}% (Base Crit Rate: {}%, Crit Rate Bonus: {}%, Max Crit Rate: {}%)",
                    _charCritRate, _baseCritRate, _critRateBonus, _maxCritRate));
    DebugLogger::Log(fmt::format("Character Crit Damage: {}% (Base Crit DMG: {}%, Crit DMG Bonus: {}%)", _charCritDmg,
                                 _baseCritDmg, _critDmgBonus));
    DebugLogger::Log(fmt::format("Character Movement Speed: {} (Base Move Speed: {}, Bonus Move Speed: {})", _charMspd,
                                 _basemspd, _bonusMspd));
}

// ---- Passive skills

float PlayerDetail::* PlayerDetail::FieldOf(PlayerSkill skill) {
    switch (skill) {
        case PlayerSkill::TougherShell: return &PlayerDetail::buffHP;
        case PlayerSkill::BulkUp: return &PlayerDetail::buffATK;
        case PlayerSkill::BakingSoda: return &PlayerDetail::buffBaking;
        case PlayerSkill::LeprechaunBasket: return &PlayerDetail::buffBasket;
        case PlayerSkill::StaminaBar: return &PlayerDetail::buffStamina;
        case PlayerSkill::CookBook: return &PlayerDetail::buffCook;
        case PlayerSkill::FishingNet: return &PlayerDetail::fishingNet;
        case PlayerSkill::RockCandy: return &PlayerDetail::buffDEF;
        case PlayerSkill::RapidFire: return &PlayerDetail::buffProjectile;
        case PlayerSkill::EggTimer: return &PlayerDetail::cooldownCut;
        case PlayerSkill::Rations: return &PlayerDetail::regenHP;
        case PlayerSkill::FlashFrying: return &PlayerDetail::buffMoveSpeed;
        // Weapon ends up here, so GetPassiveValue gives 1 for it; SetPassiveValue has a case of
        // its own for it.
        default: return nullptr;
    }
}

// The unit depends on the skill: BulkUp set to 20 reads back as 0.2, because ReplaceShare stores a
// share, while CookBook set to 20 reads back as 20.
float PlayerDetail::GetPassiveValue(PlayerSkill skill) const {
    const auto field = FieldOf(skill);
    return field ? this->*field : 1;
}

void PlayerDetail::SetPassiveValue(PlayerSkill skill, float value) {
    switch (skill) {
        case PlayerSkill::BulkUp: return ReplaceShare(_atkModifier, buffATK, value);
        case PlayerSkill::Weapon: return ReplaceShare(_atkModifier, buffWeapon, value);
        case PlayerSkill::RockCandy: return ReplaceShare(_defModifier, buffDEF, value);
        // The bar is drawn after the new maximum is worked out; the current health stays as it
        // was.
        case PlayerSkill::TougherShell: ReplaceShare(_hpModifier, buffHP, value); return ShowHealth();
        case PlayerSkill::FlashFrying:
            // The share is added to the speed, not multiplied with it: 20 makes the hero faster by
            // 0.2. PlayerStatus gets the total that this call has just recomputed.
            ReplaceShare(_bonusMspd, buffMoveSpeed, value);
            return playerStatus->SetMoveSpeed(_charMspd);
        case PlayerSkill::FishingNet: fishingNet = value; return UpdateFishingNet();
        case PlayerSkill::Rations:
            regenHP = value;
            // Without the stop, each new rank would leave one more healing loop running. The new
            // loop takes its first step at once, not after the interval.
            regeneration.Stop();
            regeneration = Start(RegenHP());
            return;
        default:
            if (const auto field = FieldOf(skill)) this->*field = value;
    }
}

// The old share goes out before the new one comes in, so ranks replace each other: from 10 to 25
// percent, a modifier of 1.1 goes back to 1 and then to 1.25.
void PlayerDetail::ReplaceShare(float& modifier, float& share, float percent) {
    modifier -= share;
    share = percent / 100;
    AddTo(modifier, share);
}

void PlayerDetail::UpdateFishingNet() {
    const auto net = playerStatus->playerAbility->fishingNetObj;
    net->SetActive(true);
    net->SetScale(fishingNet / 100 + 1);
}

// ---- Health

void PlayerDetail::ShowHealth() {
    if (hpBar) hpBar->SetHealth(playerCurrentHP, _charHp);
}

void PlayerDetail::DamagePlayerHP(float damage) {
    // At defense 0 a hit costs a tenth of its damage, and at 100 half of that: 50 damage takes 100
    // / 200 * 50 / 10 = 2.5. The result is not held at 0.
    playerCurrentHP -= 100 / (_charDef + 100) * damage / 10;
    ShowHealth();
}

void PlayerDetail::HealPlayerHP(float percent) {
    // The percentage is of playerBaseHP, while the limit is the total _charHp: 20 percent with a
    // base of 500 heals at most 100.
    playerCurrentHP = std::min(_charHp, playerCurrentHP + percent / 100 * playerBaseHP);
    ShowHealth();
}

void PlayerDetail::AddPlayerHP(float percent) {
    // Values outside the range are ignored, not cut to fit.
    if (percent > 0 && percent <= 100) HealPlayerHP(percent);
}

void PlayerDetail::CalculateFirstPlayerHP() {
    playerCurrentHP = playerCurrentMaxHP = _charHp;
    ShowHealth();
    if (const auto overlay = DebugSkill::instance; overlay && overlay->debug) overlay->curHP = playerCurrentHP;
}

// The last step may end a little above the maximum.
Routine PlayerDetail::RegenHP() {
    while (true) {
        // A step that falls into a pause is skipped and not made up for, as the wait runs on the
        // engine's clock.
        if (playerCurrentHP < _charHp && !GameManager::IsPaused()) {
            playerCurrentHP += _charHp * (regenHP / 100);
            ShowHealth();
        }
        co_await Seconds(kRegenInterval);
    }
}

// ---- Experience

void PlayerDetail::FirstEXPandLevelSetup() { Display()->FirstEXPandLevelSetup(playerNextExp); }

Routine PlayerDetail::CalculatePlayerEXP(float gain) {
    expTemp += gain + buffCook / 100 * gain;
    while (isLeveling) co_await NextFrame();
    // Several gains may wait at once. The first routine to go on takes the whole sum and leaves 0,
    // so the others add nothing and no gain counts twice.
    playerCurrentEXP += std::exchange(expTemp, 0);
    // Reaching the need exactly is not enough, and one call raises the level once at most.
    if (playerCurrentEXP > playerNextExp) LevelUp();
    Display()->UpdateEXPBarValue(playerCurrentEXP);
}

void PlayerDetail::LevelUp() {
    // The level rises first, because BracketScale reads it, and the old need is taken off before
    // it is scaled. With 130 gathered of 100 and a scale of 1.2, 30 remain and the next need is
    // 120.
    ++playerCurrentLevel;
    playerCurrentEXP -= playerNextExp;
    playerNextExp *= BracketScale();
    Display()->UpdateEXPBarNextLevel(std::rint(playerNextExp), GetPlayerCurrentLevel());
    Display()->ShowLevelUpPanel(playerStatus);
}

// Found from the level, so that a resumed run is in the right bracket too.
float PlayerDetail::BracketScale() const {
    // The first match wins, so the brackets must be in rising order, and toLevel itself is
    // excluded. With brackets to 5 and 10, level 4 takes the first, level 5 the second, and levels
    // from 10 on keep the last scale.
    for (const LevelEXP& bracket : playerLevelEXPList) {
        if (playerCurrentLevel < bracket.toLevel) return bracket.valueScale;
    }
    return playerLevelEXPList.empty() ? 1 : playerLevelEXPList.back().valueScale;
}
