/*
 * Prepares a run's skills and keeps its level-up offers in a queue. The effects of a challenge are
 * only stored at first; CheckPlayerWeapon then makes the equipped weapon a skill, adds it to the
 * pool, gives it to the hero and grants the buff skills last. During the run SkillEnable loads the
 * offer scene or counts one more waiting, and CloseOffer works through that count one scene at a
 * time. onQueue stays set from the first offer to the last, and the run's pause ends only when
 * nothing waits.
 */
#include "skills/offers/skill_level_up.h"

#include <algorithm>

#include "combat/pickups/pickable_info.h"
#include "combat/weapons/weapon_manager.h"
#include "core/debug_logger.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "equipment/items/equipment_info.h"
#include "run/game_manager.h"
#include "run/hero/player_detail.h"
#include "run/hero/player_status.h"
#include "stages/challenge/challenge_mode_effect_data.h"

REGISTER(SkillLevelUp)

namespace {

constexpr float kQueueStep = 0.1f;  // seconds

bool IsBuff(const ChallengeModeEffectData& effect) {
    return effect.challengeAspect == GlobalEnum::ChallengeModeAspect::Buff;
}

// Both scenes must be loaded for this to hold; a result screen alone blocks neither an offer nor a
// chest.
bool ResultIsUpWith(const char* scene) {
    return Scenes::IsLoaded(SceneName::gameplayResult) && Scenes::IsLoaded(scene);
}

}  // namespace

// ---- The run's start

void SkillLevelUp::SetBuffDebuffWp(const ChallengeModeEffectData& effect) {
    if (!IsBuff(effect)) return;
    onWpBuff = true;
    wpBonusValue = static_cast<int>(effect.AtkPercentage);
}

void SkillLevelUp::SetBuffDebuffActive(const ChallengeModeEffectData& effect) {
    (IsBuff(effect) ? onActiveBuff : onActiveDebuff) = true;
    // One number serves buff and debuff alike, and the flags tell its readers which is meant. A
    // later effect on active skills replaces the number of an earlier one.
    activeBonusValue = effect.SkillNum;
}

void SkillLevelUp::SetBuffDebuffPassive(const ChallengeModeEffectData& effect) {
    (IsBuff(effect) ? onPassiveBuff : onPassiveDebuff) = true;
    passiveBonusValue = effect.SkillNum;
}

int SkillLevelUp::SlotLimit(SkillType type) const {
    // Only a debuff changes the limit: a value of 2 leaves kSlotsPerType - 2 slots, while a buff
    // with the same value grants skills and takes no slot away.
    if (type == SkillType::Active) return SkillRules::kSlotsPerType - (onActiveDebuff ? activeBonusValue : 0);
    return SkillRules::kSlotsPerType - (onPassiveDebuff ? passiveBonusValue : 0);
}

void SkillLevelUp::CheckPlayerWeapon() {
    const Ref<PlayerStatus> hero = Find<PlayerStatus>();
    const EquipmentInfo& weapon = *hero->weaponManager->startingWeapon;
    DebugLogger::Log("Ini WP: " + weapon.equipmentName);

    playerWeapon = WeaponSkillNamed(weapon.equipmentName);
    // WeaponSkillNamed may have fallen back on the first entry, which carries another name, so
    // name, icon and slot are set from the equipped weapon.
    playerWeapon->skillName = weapon.equipmentName;
    playerWeapon->playerSkill = GlobalEnum::PlayerSkill::Weapon;
    playerWeapon->skillIcon = weapon.equipmentIcon;
    skillLists.push_back(playerWeapon);

    if (GameManager::instance->weaponTrialMode) {
        hero->playerAbility->AddPlayerWeaponTrial(playerWeapon);
    } else {
        hero->playerAbility->AddPlayerSkill(playerWeapon);
    }
    if (onWpBuff) hero->playerAbility->AddPlayerWeaponTrial(playerWeapon);
    hero->weaponManager->skillInfo = playerWeapon;
    // Comes last because the challenge's skills are drawn from the pool that the weapon has just
    // joined.
    CheckSkillBuff();
}

// A weapon without a skill of its own runs on the first.
Shared<SkillInfo> SkillLevelUp::WeaponSkillNamed(const std::string& name) const {
    // The list needs at least one entry, as at(0) throws on an empty one. The loop does not stop
    // at a match, so the last of several equal names wins.
    Shared<SkillInfo> found = playerWeapons.at(0);
    for (const Shared<SkillInfo>& skill : playerWeapons) {
        DebugLogger::Log("Ini WP: " + skill->skillName);
        if (skill->skillName == name) found = skill;
    }
    return found;
}

void SkillLevelUp::CheckSkillBuff() {
    if (onActiveBuff) GrantBuffSkills(SkillType::Active, activeBonusValue);
    if (onPassiveBuff) GrantBuffSkills(SkillType::Passive, passiveBonusValue);
}

void SkillLevelUp::GrantBuffSkills(SkillType type, int count) {
    // Works on a copy, so that filtering and shuffling leave the pool itself and its order alone.
    std::vector<Shared<SkillInfo>> skills = skillLists;
    // The weapon is already in the pool by now and must not be drawn as a bonus skill.
    std::erase_if(skills, [type](const auto& skill) { return skill->skillType != type || skill->IsWeapon(); });
    ShuffleList(skills);
    const Ref<PlayerAbility> ability = Find<PlayerAbility>();
    // Stops at the end of the list when the buff asks for more than there is: a count of 3 with 2
    // skills left grants 2.
    for (int i = 0; i < count && i < std::ssize(skills); ++i) ability->AddSkillBuff(skills[i]);
}

// ---- Level-ups and chests

void SkillLevelUp::SkillEnable() {
    // Comes before any look at the scenes: while an offer is open, a further level-up only raises
    // queueCount and loads nothing.
    if (onQueue) return CountQueued();
    if (ResultIsUpWith(SceneName::openChest)) return;
    SceneController::instance->LoadSceneAdditive(SceneName::levelUp);
    onQueue = true;
}

void SkillLevelUp::SkillDisable() { Start(CloseOffer()); }

Routine SkillLevelUp::CloseOffer() {
    SceneController::instance->CloseScene(SceneName::levelUp);
    co_await Seconds(kQueueStep);
    // Read after the wait, so a level-up that arrives in between is still served. With 2 waiting,
    // the first close opens another and leaves 1, the second leaves 0, and the third ends up here
    // and lets the run go on.
    if (queueCount <= 0) {
        GameManager::instance->onPause = false;
        onQueue = false;
        Find<PlayerDetail>()->isLeveling = false;
        co_return;
    }
    // Loading is skipped only when the result, the chest and the offer scene are all loaded.
    if (!ResultIsUpWith(SceneName::openChest) || !Scenes::IsLoaded(SceneName::levelUp)) {
        SceneController::instance->LoadSceneAdditive(SceneName::levelUp);
    }
    co_await Seconds(kQueueStep);
    // The offer just opened no longer waits. Level-ups that came during the wait have raised the
    // count and stay in it.
    CountDequeued();
}

void SkillLevelUp::OpenChest() {
    if (!ResultIsUpWith(SceneName::levelUp)) SceneController::instance->LoadSceneAdditive(SceneName::openChest);
}

void SkillLevelUp::CountQueued() { DebugLogger::Log("Antri:" + std::to_string(++queueCount)); }

void SkillLevelUp::CountDequeued() { DebugLogger::Log("Sisa antrian:" + std::to_string(--queueCount)); }

// ---- The earlier queue

void SkillLevelUp::SetChestType(std::string chestName, Shared<PickableInfo> info, Ref<Object> chestObj) {
    chestLists.push_back({std::move(chestName), std::move(info), chestObj});
}

Routine SkillLevelUp::SkillUp() {
    // The wait only delays the call; SkillEnable itself decides between opening and queueing.
    if (onQueue) co_await Seconds(kQueueStep);
    SkillEnable();
}

Routine SkillLevelUp::OpenQueuedChest() {
    if (onChest) {
        co_await Seconds(kQueueStep);
        // Waiting chests are counted in the same queueCount as waiting level-ups.
        CountQueued();
    } else if (!ResultIsUpWith(SceneName::levelUp)) {
        OpenChest();
        onChest = true;
    }
}

Routine SkillLevelUp::CloseQueuedChest() {
    SceneController::instance->CloseScene(SceneName::openChest);
    co_await Seconds(kQueueStep);
    ++chestCount;
    // The same pattern as CloseOffer, but it clears onChest in place of onQueue.
    if (queueCount <= 0) {
        GameManager::instance->onPause = false;
        onChest = false;
        co_return;
    }
    OpenChest();
    co_await Seconds(kQueueStep);
    CountDequeued();
}

// Ends the pause at once and leaves onChest, chestCount and queueCount untouched.
void SkillLevelUp::CloseChest() {
    SceneController::instance->CloseScene(SceneName::openChest);
    GameManager::instance->onPause = false;
}
