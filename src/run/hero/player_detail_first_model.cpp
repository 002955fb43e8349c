// The first stat model, whose bonuses the player record still carries, and the buttons of the developer's overlay.
#include "core/record/player_info.h"
#include "engine/base/random.h"
#include "engine/text/numbers.h"
#include "equipment/characters/character_info.h"
#include "menu/debug/debug_skill.h"
#include "run/hero/player_detail.h"
#include "run/hero/player_status.h"

namespace {

// Both limits are exclusive and apply to the single value being added, not to the sum it leads to.
constexpr float kCritBonusLimit = 100, kWeaponModifierLimit = 5;

}  // namespace

// Copies the selected character's own numbers over the defaults of the first model.
// `currentCharInfo` is dereferenced unchecked, so it must be set before this runs.
void PlayerDetail::LoadCharacterValues() {
    const CharacterInfo& character = *playerStatus->currentCharInfo;
    playerBaseATK = static_cast<float>(character.characterBaseATK);
    playerBaseDEF = static_cast<float>(character.characterBaseDEF);
    playerBaseHP = static_cast<float>(character.characterBaseHP);
    characterCritRate = character.characterCritRate;
    characterCritDMG = character.characterCritDMG;
}

// The values have no names in the record, only places, so this order must match the one in
// `SavePlayerBonusValue`. A record with fewer than six values makes `at` throw.
void PlayerDetail::LoadPlayerBonusValue() {
    const std::vector<float> values = SplitFloats(PlayerInfo::instance->GetPlayerStatus());
    playerBonusATK = values.at(0);
    playerBuffATK = values.at(1);
    playerBonusDEF = values.at(2);
    playerBonusHP = values.at(3);
    playerDebuffHP = values.at(4);
    playerModifierWeapon = values.at(5);
}

void PlayerDetail::SavePlayerBonusValue() {
    const std::vector values{playerBonusATK, playerBuffATK,  playerBonusDEF,
                             playerBonusHP,  playerDebuffHP, playerModifierWeapon};
    PlayerInfo::instance->SetPlayerStatus(JoinNumbers(values));
}

// `bonus` has to be one of the members, since the save reads the members again and writes the
// whole set. The current attack and defense stay as they were until they are calculated anew.
void PlayerDetail::AddAndSave(float& bonus, float value) {
    bonus += value;
    SavePlayerBonusValue();
}

void PlayerDetail::AddBonusCritATK(float value) {
    if (value < kCritBonusLimit) AddAndSave(playerCritATK, value);
}

void PlayerDetail::AddModifierWeapon(float value) {
    if (value < kWeaponModifierLimit) AddAndSave(playerModifierWeapon, value);
}

void PlayerDetail::CalculateFirstPlayerATK() {
    // The weapon modifier scales the bonuses too: (550 + 50 + 0) x 1.5 = 900.
    playerCurrentATK = (playerBaseATK + playerBonusATK + playerBuffATK) * playerModifierWeapon;
    if (const auto overlay = DebugSkill::instance; overlay && overlay->debug) overlay->atk = playerCurrentATK;
}

void PlayerDetail::CalculateFirstPlayerDEF() { playerCurrentDEF = playerBaseDEF + playerBonusDEF; }

// Rolls anew at each call and leaves the outcome in `isCrit`, so `GetPlayerCurrentATK` changes
// state although it reads like a getter. With an attack of 550 and a crit damage of 150, a crit
// gives 825.
float PlayerDetail::CalculateCritDamage() {
    isCrit = Random::Int(0, characterCritDMG) <= characterCritRate;
    return isCrit ? playerCurrentATK * static_cast<float>(characterCritDMG) / 100 : playerCurrentATK;
}

// Refills the health at once, but the attack follows after 0.1 seconds and the defense after 0.2;
// until then both hold their old values.
Routine PlayerDetail::ReCalculateData() {
    CalculateFirstPlayerHP();
    co_await Seconds(kSetUpStep);
    CalculateFirstPlayerATK();
    co_await Seconds(kSetUpStep);
    CalculateFirstPlayerDEF();
}

// Clears the totals alone. The bases, bonuses and modifiers they are made of stay, and so does the
// current health.
void PlayerDetail::ResetCharStatus() { _charAtk = _charDef = _charHp = _charCritRate = _charCritDmg = _charMspd = 0; }

// ---- The overlay

void PlayerDetail::C_Heal() {
    playerCurrentHP = _charHp;
    ShowHealth();
    const auto overlay = DebugSkill::instance;
    if (!overlay) return;
    overlay->curHP = overlay->maxHP;
    overlay->ChangeText();
}

// Changes the total and none of its parts, so a total rebuilt from the parts loses the nudge.
void PlayerDetail::NudgeAttack(float amount) {
    _charAtk += amount;
    const auto overlay = DebugSkill::instance;
    if (!overlay) return;
    overlay->atk = _charAtk;
    overlay->ChangeText();
}

void PlayerDetail::NudgeSpeed(float amount) {
    _charMspd += amount;
    playerStatus->SetMoveSpeed(_charMspd);
    const auto overlay = DebugSkill::instance;
    if (!overlay) return;
    overlay->speed = _charMspd;
    overlay->ChangeText();
}
