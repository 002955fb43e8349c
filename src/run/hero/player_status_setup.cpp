// How the hero takes its character, costume, equipment and weapon from the player record.
#include <fmt/core.h>

#include "combat/weapons/weapon_manager.h"
#include "core/debug_logger.h"
#include "core/record/player_info.h"
#include "engine/physics/collider.h"
#include "equipment/characters/character_info.h"
#include "equipment/items/equipment_info.h"
#include "equipment/items/equipment_player.h"
#include "run/game_manager.h"
#include "run/hero/player_detail.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_status.h"

namespace {

// The set-up routines wait in multiples of this step, so a change here shifts the speed, the
// weapon and the abilities together.
constexpr float kStep = 0.1f;  // seconds

}  // namespace

// Not in the create step: the equipment's passives need every listener on the hero to be there.
void PlayerStatus::OnStart() {
    playerInfo = PlayerInfo::instance;
    // Each step feeds the next: the costume and the base stats read currentCharInfo, the equipment
    // adds its bonuses to those stats, and SetUpFirstWeapon needs the startingWeapon that an
    // equipped weapon sets.
    ChooseCharacter();
    GetUsedCharacterCostume();
    SetBaseStat();
    GetEquipmentUsed();
    Start(SetUpFirstWeapon());
    Start(WakeBattlePassives());
}

Shared<CharacterInfo> PlayerStatus::SelectedCharacter() const {
    return playerInfo->charInfos.at(playerInfo->playerCharacter);
}

// Starts from the record's entry, which also gives the collider its size, then swaps it for the
// entry of the same name in characterInfos. Without a match the record's entry stays; with two
// matches the last one wins. An empty name falls back to the first of characterInfos.
void PlayerStatus::ChooseCharacter() {
    currentCharInfo = SelectedCharacter();
    charCollider2D->SetSize(currentCharInfo->characterCollider);
    const std::string name = currentCharInfo->characterName;
    if (name.empty()) {
        DebugLogger::Log("There is no character name data loaded.");
        currentCharInfo = characterInfos.at(0);
        return;
    }
    for (const auto& character : characterInfos) {
        if (character->characterName == name) currentCharInfo = character;
    }
}

void PlayerStatus::SetBaseStat() { playerDetail->SetBaseCharacterStat(currentCharInfo); }

void PlayerStatus::GetUsedCharacterCostume() {
    // One index serves both lists, so the keys must stand in the order of the record's characters.
    // A key list that is too short makes at throw.
    const std::string& key = characterCostumeKey.at(playerInfo->playerCharacter);
    // With no worn costume, the hero keeps the look it already has.
    if (const auto costume = currentCharInfo->WornCostume(key)) Wear(costume);
}

void PlayerStatus::ChangeCharacterCostume(Shared<CostumeInfo> costume) {
    currentCostumeInfo = costume;
    Wear(costume);
}

void PlayerStatus::Wear(Shared<CostumeInfo> costume) {
    playerMovement->SetPlayerSpriteAnimator(costume->costumeAnimator);
    playerMovement->SpawnSpecialVFX(costume);
}

void PlayerStatus::ChangeCharacter(Shared<CharacterInfo> data) {
    Log::Info("Ini " + data->characterName);
    currentCharInfo = data;
    playerMovement->SetCharacter(data->characterName);
    charCollider2D->SetSize(data->characterCollider);
    // The collider changes at once, but speed and stats follow a step later. FinishCharacterChange
    // reads currentCharInfo after its wait, so two quick changes both end on the later character.
    Start(FinishCharacterChange());
}

Routine PlayerStatus::FinishCharacterChange() {
    co_await Seconds(kStep);
    SetMoveSpeed(currentCharInfo->characterMoveSpeed);
    playerDetail->ChangePlayerData();
}

void PlayerStatus::GetEquipmentUsed() {
    if (!playerDetail) return DebugLogger::Log("Player Detail is not found");
    if (!playerInfo) return DebugLogger::Log("Player Info is not found");
    for (const auto& item : playerInfo->equipmentInventory) {
        // Only the value 1 counts as equipped. An equipped item whose id has no info is passed
        // over as well.
        if (item->isUsed != 1) continue;
        if (const auto info = playerInfo->GetEquipmentInfo(item->eqId)) AddEquipmentBonus(*item, info);
    }
}

// The item's level selects its stats, while its rarity selects its passives. If more than one
// weapon is equipped, the last in the inventory becomes startingWeapon.
void PlayerStatus::AddEquipmentBonus(const EquipmentPlayer& item, Shared<EquipmentInfo> info) {
    DebugLogger::Log("Equipment Name: " + info->equipmentName + " is starting to add bonus");
    AddEquipmentStats(info->LevelModifiers(item.eqLevel), info->FlatStats(item.eqLevel));

    for (const auto& passive : info->UnlockedPassives(item.eqRarity)) {
        // Passives that work during battle are left out here, because WakeBattlePassives makes
        // their objects once the run is on.
        if (!passive->isActiveDuringBattle) passive->ApplySkill();
    }

    DebugLogger::Log("Weapon info1: " + info->equipmentName);
    DebugLogger::Log("Weapon info1: " + NameOf(info->equipmentType));
    if (info->equipmentType != GlobalEnum::EquipmentType::Weapon) return;
    weaponManager->startingWeapon = info;
    DebugLogger::Log("Weapon info: " + info->equipmentName);
}

void PlayerStatus::AddEquipmentStats(const EquipmentStats& modifiers, const EquipmentStats& flat) {
    // This maximum goes to the log and nowhere else; each stat below takes its own modifier.
    const float modifier = std::max({modifiers.attack, modifiers.defense, modifiers.hp});
    DebugLogger::Log(fmt::format("Added bonus modifier eq from level: {}", modifier));
    // The flat value decides for the modifier too: an item with an attack modifier of 0.2 and a
    // flat attack of 0 adds neither. Defense and health follow the same rule.
    if (flat.attack > 0) {
        playerDetail->SetAtkBonusModifier(modifiers.attack);
        playerDetail->SetFlatAttackBonus(flat.attack);
        DebugLogger::Log(fmt::format("Added flat atk bonus: {}", flat.attack));
    }
    if (flat.defense > 0) {
        playerDetail->SetDefBonusModifier(modifiers.defense);
        playerDetail->SetFlatDefenseBonus(flat.defense);
        DebugLogger::Log(fmt::format("Added flat def bonus: {}", flat.defense));
    }
    if (flat.hp > 0) {
        playerDetail->SetHpBonusModifier(modifiers.hp);
        playerDetail->SetFlatHpBonus(flat.hp);
        DebugLogger::Log(fmt::format("Added flat hp  bonus: {}", flat.hp));
    }
}

// Counted from its start, the speed is set after 0.1 s, the weapon is added and the detail set-up
// started after 0.6 s, and the abilities are set up after 0.8 s. The gaps let each part settle
// before the next builds on it.
Routine PlayerStatus::SetUpFirstWeapon() {
    // From here on currentCharInfo is the record's entry again, in place of the match that
    // ChooseCharacter took from characterInfos.
    currentCharInfo = SelectedCharacter();
    DebugLogger::Log("Curr Weapon: " + weaponManager->startingWeapon->equipmentName);
    co_await Seconds(kStep);
    SetMoveSpeed(currentCharInfo->characterMoveSpeed);
    co_await Seconds(5 * kStep);
    weaponManager->AddWeapon(weaponManager->startingWeapon);
    playerDetail->Start(playerDetail->StartSetUp());
    co_await Seconds(2 * kStep);
    playerAbility->StartSetUp();
}

// These count kills, and so need an object of their own. It is made at the run's start, when the equipment is final.
Routine PlayerStatus::WakeBattlePassives() {
    // The instance is tested first because the hero can be there before any GameManager is. The
    // inventory is read after this wait, so changes made in the menu still count.
    co_await Until([] { return GameManager::instance && GameManager::instance->onGameplay; });
    for (const auto& item : playerInfo->equipmentInventory) {
        const auto info = item->isUsed == 1 ? playerInfo->GetEquipmentInfo(item->eqId) : nullptr;
        if (!info) continue;
        for (const auto& passive : info->UnlockedPassives(item->eqRarity)) {
            // Made under the hero's own object, once for each unlocked battle passive of an
            // equipped item.
            if (passive->isActiveDuringBattle) Instantiate(passive->object, object);
        }
    }
}

Routine PlayerStatus::UpdateWeapon() {
    Log::Info("Update Player Weapon");
    currentCharInfo = SelectedCharacter();
    SetMoveSpeed(currentCharInfo->characterMoveSpeed);
    weaponManager->AddWeapon(weaponManager->startingWeapon);
    co_await Seconds(kStep);
}

// Replaces the starting weapon but leaves the bonuses of the equipment as they are.
Routine PlayerStatus::UpdateWeaponTrial(Shared<EquipmentInfo> trialWeapon) {
    Log::Info("Update Player Weapon");
    weaponManager->startingWeapon = trialWeapon;
    currentCharInfo = SelectedCharacter();
    co_await Seconds(kStep);
    SetMoveSpeed(currentCharInfo->characterMoveSpeed);
    co_await Seconds(kStep);
    // Uses the routine's own copy of the pointer, so a change of startingWeapon during the waits
    // has no effect on what is added.
    weaponManager->AddWeapon(trialWeapon);
}
