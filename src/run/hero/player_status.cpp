/*
 * Acts as the hero's front desk: callers come here, and the work is passed on to the other
 * components of the same object, which are looked up once at creation. What it keeps for itself is
 * the short immunity after a hit, the flag that the hero is dead, and the experience gains still
 * waiting to be counted. A hit goes to the health, then to the check for death, and then opens the
 * immunity that the frame update counts down. Pickups are sorted by type into coins, experience,
 * healing or abilities.
 */
#include "run/hero/player_status.h"

#include <fmt/core.h>

#include "combat/pickups/pickable_info.h"
#include "combat/weapons/weapon_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/text/numbers.h"
#include "equipment/characters/character_info.h"
#include "equipment/items/equipment_info.h"
#include "menu/debug/debug_skill.h"
#include "run/game_manager.h"
#include "run/hero/player_blinking.h"
#include "run/hero/player_currency.h"
#include "run/hero/player_detail.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_visual_effect_manager.h"
#include "skills/skill_info.h"

REGISTER(PlayerStatus)

namespace {

constexpr float kImmunity = 0.3f, kImmunityAfterBoss = 1.5f;  // seconds

}  // namespace

void PlayerStatus::OnCreate() {
    playerMovement = object->Get<PlayerMovement>();
    playerDetail = object->Get<PlayerDetail>();
    playerAbility = object->Get<PlayerAbility>();
    playerCurrency = object->Get<PlayerCurrency>();
    weaponManager = object->Get<WeaponManager>();
    playerVisualEffectManager = object->Get<PlayerVisualEffectManager>();
    blinking = object->Get<PlayerBlinking>();
    charCollider2D = object->Get<BoxCollider>();
    // Keys that were already set are kept.
    if (characterCostumeKey.empty()) characterCostumeKey = CostumeSaveKeys();
}

void PlayerStatus::OnFrame() {
    if (Input::KeyPressed(KeyOf('L'))) UseSkill();
    // The timer runs only during immunity; the hero can be hurt again once it has fallen below 0.
    if (playerCanTakeDamage) return;
    timer -= Time::Delta();
    playerCanTakeDamage = timer < 0;
}

void PlayerStatus::SetMoveSpeed(float speed) { playerMovement->SetMoveSpeed(speed); }

// ---- Health

void PlayerStatus::PlayerTakeDamage(float damage, bool isBoss) {
    // Damage during immunity is lost, not saved up for later.
    if (!playerCanTakeDamage) return;
    if (const auto overlay = DebugSkill::instance; overlay && overlay->debug) {
        overlay->curHP = playerDetail->playerCurrentHP;
        overlay->ChangeText();
    }
    // A boss hit protects for 1.5 seconds, any other for 0.3.
    const float cdTakeDamage = isBoss ? kImmunityAfterBoss : kImmunity;
    Log::Info(fmt::format("INIII: {} - {}", ToText(isBoss), cdTakeDamage));

    playerDetail->DamagePlayerHP(damage);
    playerVisualEffectManager->GetHitEffect();
    // Must follow `DamagePlayerHP`, as it reads the health that the hit has left.
    CheckCurrentPlayerHP();
    playerCanTakeDamage = false;
    timer = cdTakeDamage;
    blinking->BlinkingTakeDMG();
}

void PlayerStatus::CheckCurrentPlayerHP() {
    // Death needs health below 0; at exactly 0 the hero lives on.
    if (playerDetail->playerCurrentHP >= 0) return;
    Log::Info("PLAYER DEATH");
    // Sets the flag and tests its old value in one go, so `Death` is called once per life, however
    // often the check runs.
    if (std::exchange(playerIsDeath, true)) return;
    GameManager::instance->Death();
}

void PlayerStatus::ResetPlayerHpAfterRevive() {
    // Without this the next death would be taken for the old one and never reported.
    playerIsDeath = false;
    playerDetail->CalculateFirstPlayerHP();
}

// 0 asks for the current health and 1 for the total; any other query gives 0.
float PlayerStatus::GetPlayerHP(int query) const {
    if (query == 0) return playerDetail->playerCurrentHP;
    return query == 1 ? playerDetail->_charHp : 0;
}

void PlayerStatus::AddPlayerHP(float percent) { playerDetail->AddPlayerHP(percent); }

// ---- Experience

void PlayerStatus::AddPlayerExp(float gain) {
    // A gain of 0 also does not set the waiting gains going.
    if (gain == 0) return;
    expTemp.push_back(gain);
    // A gain that arrives while `GiveExp2` is running is only queued; the running loop picks it
    // up.
    if (!onCoutingExp) GiveExp2();
}

// A level-up pauses the run, and so leaves the older gains waiting.
void PlayerStatus::GiveExp2() {
    onCoutingExp = true;
    // The pause is tested before each gain, because the one before may have caused it. What
    // remains waits for the next call, such as the one a new gain makes.
    while (!expTemp.empty() && !GameManager::IsPaused()) {
        // The newest goes first: with 5 and then 8 waiting, 8 is given before 5.
        const float gain = expTemp.back();
        expTemp.pop_back();
        playerDetail->AddPlayerEXP(gain);
    }
    onCoutingExp = false;
}

float PlayerStatus::GetPlayerEXP() const { return playerDetail->playerCurrentEXP; }
float PlayerStatus::GetPlayerLevel() const { return playerDetail->GetPlayerCurrentLevel(); }
// This and the next two only store the number. None starts a level-up, even if the experience then
// exceeds what the next level needs.
void PlayerStatus::SetLevel(int level) { playerDetail->SetPlayerCurrentLevel(level); }
void PlayerStatus::SetCurrEXP(float experience) { playerDetail->SetCurrentEXP(experience); }
void PlayerStatus::SetMaxEXP(float experience) { playerDetail->SetMaxEXP(experience); }

void PlayerStatus::EnableLevelUpParticle() {
    levelUpPart->SetActive(true);
    const auto particles = levelUpPart->Get<Particles>();
    // Clearing first makes a second level-up in quick succession start the effect afresh.
    particles->Clear();
    particles->Play();
    levelUpText->SetActive(true);
}

void PlayerStatus::DisableLevelUpParticle() {
    levelUpPart->SetActive(false);
    levelUpText->SetActive(false);
}

// ---- Pickups, loot and kills

void PlayerStatus::UpdatePlayerStatus(const std::string& itemName, PickableType type, float value) {
    if (type == PickableType::Currency) UpdatePlayerCurrency(value);
    if (type == PickableType::Consumable) ConsumeItem(itemName, value);
}

void PlayerStatus::UpdatePlayerStatus(const std::string& itemName, PickableType type, Shared<PickableInfo> info) {
    if (type == PickableType::PowerUp) UpdatePlayerAbility(itemName, std::move(info));
}

// The name must match exactly, and any other consumable does nothing. The value means points for
// "Exp" but percent for "Health".
void PlayerStatus::ConsumeItem(const std::string& itemName, float value) {
    if (itemName == "Exp") AddPlayerExp(value);
    if (itemName == "Health") AddPlayerHP(value);
}

void PlayerStatus::UpdatePlayerAbility(const std::string& itemName, Shared<PickableInfo> info) {
    playerAbility->AddPlayerAbilty(itemName, std::move(info));
}

void PlayerStatus::UpdatePlayerCurrency(float value) { playerCurrency->AddPlayerCoin(value); }

// Nothing is returned when the coins do not suffice, so a caller that must know compares with
// `GetPlayerCoin` first.
void PlayerStatus::UsePlayerCurrency(float value) {
    if (value < GetPlayerCoin()) playerCurrency->UsePlayerCoin(value);
}

float PlayerStatus::GetPlayerCoin() const { return playerCurrency->playerCoin; }
void PlayerStatus::UpdatePlayerKillCount(float value) { playerCurrency->AddPlayerKillCount(value); }

// Already includes the plain count, so calling both overloads for one kill would count it twice.
void PlayerStatus::UpdatePlayerKillCount(float value, int enemyType) {
    playerCurrency->AddPlayerKillCount(value);
    playerCurrency->AddPlayerKillType(enemyType);
}

// ---- Skills

void PlayerStatus::PlayerAddSkill(Shared<SkillInfo> skillInfo) { playerAbility->AddPlayerSkill(std::move(skillInfo)); }

void PlayerStatus::PlayerEvoSkill(Shared<SkillInfo> skillInfo, GlobalEnum::Evolver evolver) {
    playerAbility->EvoPlayerSkill(std::move(skillInfo), evolver);
}

// The total without any crit applied.
float PlayerStatus::GetPlayerATK() const { return playerDetail->_charAtk; }
// The outcome of the last roll in `CalculateCritDamage`; asking does not roll again.
bool PlayerStatus::GetCrit() const { return playerDetail->isCrit; }
// This and the next three give percent values, stored under other names in `PlayerDetail`.
float PlayerStatus::GetPlayerSousVide() const { return playerDetail->buffBaking; }
float PlayerStatus::GetPlayerStaminaBar() const { return playerDetail->buffStamina; }
float PlayerStatus::GetPlayerRapidFire() const { return playerDetail->buffProjectile; }
float PlayerStatus::GetPlayerEggTimer() const { return playerDetail->cooldownCut; }

// Does nothing for a character without an active skill, but `currentCharInfo` itself must be set.
void PlayerStatus::UseSkill() {
    if (const auto skill = currentCharInfo->uniqueCharSkillActive) skill->Activate();
}

// Nothing here remembers an earlier call, so each one activates the passive skill again.
void PlayerStatus::SetupSkill() {
    if (const auto skill = currentCharInfo->uniqueCharSkillPassive) skill->Activate();
}
