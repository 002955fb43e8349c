/*
 * Keeps the hero's skill slots and leaves gaining, raising and evolving skills to SkillManager. A
 * resumed run instead fills free slots straight from the saved values, then hands passives to
 * PlayerDetail and restarts actives once no pause is on. Those waits are routines, so the caller
 * goes on before the skill has evolved or restarted. The magnet is separate from the slots and
 * keeps its own count of running timers.
 */
#include "run/hero/player_ability.h"

#include "combat/pickups/pickable_info.h"
#include "combat/pickups/simple_pickups.h"
#include "core/audio/audio_manager.h"
#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "run/display/gameplay_ui_manager.h"
#include "run/game_manager.h"
#include "run/hero/player_detail.h"
#include "skills/offers/skill_level_up.h"
#include "skills/skill_manager.h"

REGISTER(PlayerAbility)

namespace {

constexpr int kWeaponSlot = 1;
constexpr float kBuffEvolutionDelay = 0.5f;  // seconds

Shared<SkillInfo> FindByName(const std::vector<Shared<SkillInfo>>& skills, const std::string& name) {
    const auto found = std::ranges::find_if(skills, [&](const auto& skill) { return skill->skillName == name; });
    return found == skills.end() ? nullptr : *found;
}

Routine WaitWhilePaused() {
    while (GameManager::IsPaused()) co_await NextFrame();
}

}  // namespace

void PlayerAbility::OnStart() {
    if (!skillManager) skillManager = Find<SkillManager>();
}

void PlayerAbility::StartSetUp() { SetUpPlayerSkillSlot(); }

// Numbers the slots from 1 in list order, so the first one gets the weapon's number, kWeaponSlot.
void PlayerAbility::SetUpPlayerSkillSlot() {
    int number = 0;
    for (const auto& slot : skillLists) slot->SKILL_NUMBER = ++number;
}

// A slot without skill info is neither active nor passive, and a query other than the four
// constants gives 0.
float PlayerAbility::GetPlayerSkillList(float query) const {
    const auto counts = [query](const Shared<SkillList>& slot) {
        if (query == kAllSlots) return true;
        if (query == kFreeSlots) return !slot->SKILL_SLOT;
        if (!slot->SKILL_INFO) return false;
        return query == (slot->SKILL_INFO->IsActive() ? kActiveSlots : kPassiveSlots);
    };
    return static_cast<float>(std::ranges::count_if(skillLists, counts));
}

void PlayerAbility::UpdateSkillDamageCount(const Shared<SkillInfo>& skillInfo, float damage) {
    if (!skillInfo) return;
    // Damage of a skill that is in no slot is dropped.
    const auto slot = std::ranges::find_if(skillLists, [&](const auto& held) { return held->SKILL_INFO == skillInfo; });
    if (slot != skillLists.end()) (*slot)->SKILL_TOTALDAMAGE += damage;
}

void PlayerAbility::AddPlayerSkill(Shared<SkillInfo> skillInfo) {
    const auto slot = SlotOf(skillLists, skillInfo->skillName);
    // A rank above skillMaxLevel marks an evolved weapon. With a maximum of 5, rank 6 is restored
    // as it is, while rank 5 goes on to SkillManager like any other skill.
    if (skillInfo->IsWeapon() && slot && slot->SKILL_RANK > skillInfo->skillMaxLevel) {
        RestoreEvolvedWeapon(*slot);
        return;
    }
    skillManager->AddingPlayerSkill(skillInfo);
}

// Evolving leaves the weapon's attack bonus at that of its last rank.
void PlayerAbility::RestoreEvolvedWeapon(const SkillList& slot) {
    const Shared<SkillInfo>& skill = slot.SKILL_INFO;
    // Ranks count from 1 and skillDetails from 0: with a maximum of 5, the bonus comes from entry
    // 4.
    const float bonus = skill->skillDetails.at(skill->skillMaxLevel - 1)->skillDamage;
    object->Get<PlayerDetail>()->SetPassiveValue(GlobalEnum::PlayerSkill::Weapon, bonus);
    skillManager->LevelUpWeapon(slot.SKILL_RANK, skill);
}

void PlayerAbility::AddPlayerWeaponTrial(Shared<SkillInfo> skillInfo) { skillManager->AddPlayerSkillTrial(skillInfo); }

void PlayerAbility::AddSkillBuff(Shared<SkillInfo> skillInfo) {
    for (int rank = 0; rank < SkillRules::kTopRank; ++rank) skillManager->AddingPlayerSkill(skillInfo);
    if (skillInfo->IsActive()) Start(EvolveBuff(skillInfo));
}

Routine PlayerAbility::EvolveBuff(Shared<SkillInfo> skillInfo) {
    // The delay starts once the pause has ended. A new pause during it does not hold the evolution
    // back, since the engine's clock runs on.
    co_await WaitWhilePaused();
    co_await Seconds(kBuffEvolutionDelay);
    EvoPlayerSkill(skillInfo, skillInfo->Evolution().evolver);
}

void PlayerAbility::EvoPlayerSkill(Shared<SkillInfo> skillInfo, GlobalEnum::Evolver evolver) {
    skillManager->EvolvingPlayerSkill(skillInfo, evolver);
}

// ---- Resume

void PlayerAbility::AddSkillResume(int number, const std::string& name, int rank, int projectiles, int damage,
                                   float size) {
    const auto offers = GameManager::instance->gameplayUIManager->GetPanelLevelUp();
    const bool isWeapon = number == kWeaponSlot;
    const auto skill = FindByName(isWeapon ? offers->playerWeapons : offers->skillLists, name);
    const auto free = std::ranges::find_if(skillLists, [](const auto& slot) { return !slot->SKILL_SLOT; });
    // An unknown name or a lack of free slots ends the call with nothing changed.
    if (!skill || free == skillLists.end()) return;

    Log::Info("Check: " + name);
    // With a maximum of 5, a weapon saved at rank 3 goes in at 2 and is raised to 3 when it is
    // added again; one saved at 6 goes in at 6. The icon follows the saved rank in both cases.
    const bool isAddedAgain = isWeapon && rank <= skill->skillMaxLevel;
    **free = {.SKILL_NUMBER = number,
              .SKILL_INFO = skill,
              .SKILL_TYPE = skill->skillType,
              .SKILL_RANK = isAddedAgain ? rank - 1 : rank,
              .SKILL_PROJECTILE = static_cast<float>(projectiles),
              .SKILL_DAMAGE = static_cast<float>(damage),
              .SKILL_SIZE = size,
              .SKILL_SLOT = true,
              .SKILL_ICON = skill->IconAt(rank)};
    if (isWeapon) return;
    if (skill->skillType == SkillType::Passive) {
        object->Get<PlayerDetail>()->SetPassiveValue(skill->playerSkill, static_cast<float>(damage));
    } else {
        Start(RestartSkill(*free));
    }
}

Routine PlayerAbility::RestartSkill(Shared<SkillList> slot) {
    co_await WaitWhilePaused();
    Log::Info("Load: " + slot->GetSkillName());
    skillManager->SetSkillResume(slot);
}

// ---- Magnet

void PlayerAbility::AddPlayerAbilty(const std::string& itemName, Shared<PickableInfo> info) {
    if (itemName == "Magnet") UseMagnetAbility(std::move(info));
}

void PlayerAbility::UseMagnetAbility(Shared<PickableInfo> info) {
    Log::Info("Setting Magnet");
    PlayEffect("UseMagnet");
    // The latest magnet sets the speed, even while an earlier one is still running.
    magnetSpeed = info->pickableSpeed;
    for (const auto& orb : FindAll<PickableExp>()) orb->OnMagnet(magnetSpeed);
    Start(RunMagnet(info->pickableDuration));
}

// The effect lasts until the last of the magnets taken one over another has run out.
Routine PlayerAbility::RunMagnet(float duration) {
    ++magnetsRunning;
    magnetFX->SetActive(true);
    onMagnet = true;
    co_await Seconds(duration);
    // With two 10-second magnets taken 4 seconds apart, the first to end leaves the count at 1 and
    // the effect on; the second turns it off at 14 seconds.
    if (--magnetsRunning > 0) co_return;
    magnetFX->SetActive(false);
    onMagnet = false;
}
