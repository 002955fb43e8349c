/*
 * Changes the slots in playerAbility->skillLists and then passes the result on. An active skill's
 * slot goes to its spawners through SetUpFrom, while a passive's value goes to playerDetail and
 * the spawners are told to read it again. The weapon does both jobs: it fills an active slot, sets
 * a passive value and also updates the WeaponBase in hand. The slot has to be written first,
 * because the later steps read from it.
 */
#include "skills/skill_manager.h"

#include <algorithm>

#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_manager.h"
#include "core/debug_logger.h"
#include "run/hero/player_ability.h"
#include "run/hero/player_detail.h"
#include "skills/spawners/skill_data.h"

REGISTER(SkillManager)

namespace {

Shared<SkillSlot> FirstFree(const SkillSlots& slots) {
    const auto free = std::ranges::find_if(slots, [](const auto& slot) { return !slot->SKILL_INFO; });
    return free == slots.end() ? Shared<SkillSlot>() : *free;
}

// Leaves damage, projectiles and size as they were; the caller sets those.
void Occupy(SkillSlot& slot, Shared<SkillInfo> skill, int rank) {
    slot.SKILL_INFO = skill;
    slot.SKILL_TYPE = skill->skillType;
    slot.SKILL_RANK = rank;
    slot.SKILL_ICON = skill->IconAt(rank);
    slot.SKILL_SLOT = true;
}

// The percentages compound.
void Strengthen(SkillSlot& slot, const SkillDetail& detail) {
    // A damage of 200 with gains of 10 and then 20 percent becomes 220 and then 264.
    slot.SKILL_DAMAGE += slot.SKILL_DAMAGE * detail.skillDamage / 100;
    slot.SKILL_PROJECTILE += detail.skillProjectile;
    slot.SKILL_SIZE += detail.skillSize;
}

}  // namespace

void SkillManager::OnCreate() {
    weaponManager = object->GetInParents<WeaponManager>();
    playerDetail = object->GetInParents<PlayerDetail>();
    playerAbility = object->GetInParents<PlayerAbility>();
}

// A held skill ranks up without needing room. A new one needs both a free slot and fewer than six
// held of its type; otherwise the slots stay unchanged.
void SkillManager::AddingPlayerSkill(Shared<SkillInfo> skillInfo) {
    const SkillSlots& slots = playerAbility->skillLists;
    const bool hasRoom = std::ssize(HeldSkills(slots, skillInfo->skillType)) < SkillRules::kSlotsPerType;
    if (const Shared<SkillSlot> held = SlotOf(slots, skillInfo->skillName)) {
        RankUp(*held);
    } else if (const Shared<SkillSlot> free = FirstFree(slots); free && hasRoom) {
        Gain(*free, skillInfo);
    }
    Enable(skillInfo);
}

void SkillManager::Gain(SkillSlot& slot, Shared<SkillInfo> skill) {
    const SkillDetail& first = *skill->skillDetails.at(0);
    Occupy(slot, skill, 1);
    slot.SKILL_SIZE = first.skillSize;
    if (skill->IsActive()) {
        slot.SKILL_PROJECTILE = first.skillProjectile;
        slot.SKILL_DAMAGE = BaseDamageOf(*skill);
    }
    // For the weapon this replaces the damage just worked out from the hero's attack, since its
    // details carry whole values.
    if (!skill->IsActive() || skill->IsWeapon()) SetPassiveValue(slot, first.skillDamage);
    if (skill->IsWeapon()) LevelUpWeapon(1, skill);
}

void SkillManager::RankUp(SkillSlot& slot) {
    const Shared<SkillInfo> skill = slot.SKILL_INFO;
    if (slot.SKILL_RANK >= skill->skillMaxLevel) return;
    // Details count from 0 and ranks from 1, so the old rank is the index of the next entry: rank
    // 2 reads index 2 and becomes 3.
    const SkillDetail& next = *skill->skillDetails.at(slot.SKILL_RANK++);
    Strengthen(slot, next);
    if (!skill->IsActive()) slot.SKILL_PROJECTILE = 0;
    // Has to follow Strengthen, whose percentage gain makes no sense for a whole value; this
    // overwrites it.
    if (!skill->IsActive() || skill->IsWeapon()) SetPassiveValue(slot, next.skillDamage);
    if (skill->IsWeapon()) LevelUpWeapon(slot.SKILL_RANK, skill);
}

// The evolver argument is ignored. The rank jumps from 5 to the evolution entry's skillLevel,
// which must be above 10 for IsEvolved to recognise the slot.
void SkillManager::EvolvingPlayerSkill(Shared<SkillInfo> skillInfo, GlobalEnum::Evolver) {
    const Shared<SkillSlot> slot = SlotOf(playerAbility->skillLists, skillInfo->skillName);
    if (slot && slot->SKILL_RANK == SkillRules::kTopRank) {
        DebugLogger::Log("Evo Skill");
        slot->SKILL_RANK = skillInfo->Evolution().skillLevel;
        Strengthen(*slot, skillInfo->Evolution());
        if (skillInfo->IsWeapon()) LevelUpWeapon(slot->SKILL_RANK, skillInfo);
    }
    if (skillInfo->IsActive()) EnableSkill(skillInfo);
}

void SkillManager::AddPlayerSkillTrial(Shared<SkillInfo> skillInfo) {
    SkillSlot& slot = *playerAbility->skillLists.at(0);
    // Comes before SetPassiveValue, which finds the skill through the slot's SKILL_INFO.
    Occupy(slot, skillInfo, skillInfo->Evolution().skillLevel);
    SetPassiveValue(slot, skillInfo->Evolution().skillDamage);
    LevelUpWeapon(WeaponBase::kEvolvedLevel, skillInfo);
    slot.SKILL_SIZE = skillInfo->skillDetails.at(0)->skillSize;
    EnableSkill(skillInfo);
}

void SkillManager::SetSkillFromBuff(Shared<SkillInfo> skillInfo) {
    const Shared<SkillSlot> slot = FirstFree(playerAbility->skillLists);
    if (slot && skillInfo->IsActive()) {
        Occupy(*slot, skillInfo, skillInfo->Evolution().skillLevel);
        slot->SKILL_DAMAGE = BaseDamageOf(*skillInfo);
        // Runs through the ranks and the evolution alike, so projectiles and size end as sums and
        // the damage gains compound on the base.
        for (const auto& detail : skillInfo->skillDetails) Strengthen(*slot, *detail);
    } else if (slot) {
        Occupy(*slot, skillInfo, skillInfo->skillMaxLevel);
        // Index 4 holds the entry of rank 5; a passive takes that value whole, with no summing.
        SetPassiveValue(*slot, skillInfo->skillDetails.at(SkillRules::kTopRank - 1)->skillDamage);
    }
    Enable(skillInfo);
}

void SkillManager::SetSkillResume(Shared<SkillSlot> slot) {
    const GlobalEnum::PlayerSkill skill = slot->SKILL_INFO->playerSkill;
    const auto spawner = std::ranges::find_if(skillDatas, [&](const auto& each) { return each->playerSkill == skill; });
    // A skill that has no spawner needs nothing started.
    if (spawner == skillDatas.end()) return;
    (*spawner)->SetUpFrom(*slot);
    DebugLogger::Log("Install: " + NameOf(skill));
}

void SkillManager::LevelUpWeapon(int newLevel, Shared<SkillInfo> skillInfo) {
    DebugLogger::Log("WP LV: " + std::to_string(newLevel));
    // Evolved levels lie above 10 but there are six entries, so level 11 is cut to 6. Level 3 adds
    // up the attacks of entries 0 to 2. A level below 1 would make the last lookup throw.
    const int reached = std::min(newLevel, SkillRules::kEvolutionDetail + 1);
    int attacks = 0;
    for (int i = 0; i < reached; ++i) attacks += static_cast<int>(skillInfo->skillDetails.at(i)->skillProjectile);

    const Ref<WeaponBase> weapon = weaponManager->CurrentWeapon()->Get<WeaponBase>();
    weapon->weaponLevel = newLevel;
    weapon->weaponAttackCount = static_cast<float>(attacks);
    // Unlike the attacks, the divider is not summed: the entry reached replaces the earlier ones.
    weapon->atkSpeedDivider = skillInfo->skillDetails.at(reached - 1)->skillSize;
}

void SkillManager::EnableSkill(Shared<SkillInfo> skillInfo) {
    const Shared<SkillSlot> slot = SlotOf(playerAbility->skillLists, skillInfo->playerSkill);
    if (!slot) return;
    for (const Ref<SkillData>& spawner : skillDatas) {
        if (spawner->playerSkill == skillInfo->playerSkill) spawner->SetUpFrom(*slot);
    }
}

void SkillManager::EnablePassive() {
    for (const Ref<SkillData>& spawner : skillDatas) spawner->UpdatePassive();
}

void SkillManager::UpdateSkillDmgCount(Shared<SkillInfo> skillInfo, float damage) {
    playerAbility->UpdateSkillDamageCount(skillInfo, damage);
}

void SkillManager::Enable(Shared<SkillInfo> skill) {
    if (skill->IsActive()) {
        EnableSkill(skill);
    } else {
        EnablePassive();
    }
}

// Keeps the slot and playerDetail on the same value, so change passive values through here.
void SkillManager::SetPassiveValue(SkillSlot& slot, float value) {
    slot.SKILL_DAMAGE = value;
    playerDetail->SetPassiveValue(slot.SKILL_INFO->playerSkill, value);
}

// An attack of 50 and a base damage of 120 percent give 60.
float SkillManager::BaseDamageOf(const SkillInfo& skill) const {
    return playerDetail->GetCharAttack() * skill.skillBaseDamage / 100;
}
