/*
 * Keeps the values of one skill's slot and combines them with the hero's passives into the numbers
 * for a launch. SetUpFrom stores the slot's values before it calls SetUpSkill, so a derived
 * spawner sets up with the new rank. The getters ask the hero at each call, so a change in the
 * passives shows in the next CurrentValues.
 */
#include "skills/spawners/skill_data.h"

#include <cmath>
#include <utility>

#include "core/debug_logger.h"
#include "engine/base/random.h"
#include "engine/scene/find.h"
#include "run/hero/player_status.h"

REGISTER(SkillData)

namespace {

constexpr float kLeastOffset = 2;

// Grows the list on demand, so indexes may come in any order: with two entries, index 4 makes it
// five long, and the entries skipped hold 0. The index must not be negative.
float Remember(std::vector<float>& offsets, int index, float offset) {
    if (index >= std::ssize(offsets)) offsets.resize(index + 1);
    return offsets.at(index) = offset;
}

}  // namespace

void SkillData::SetUpFrom(const SkillSlot& slot) {
    SetSkillInfo(slot.SKILL_INFO, slot.SKILL_RANK);
    newProjectile = slot.SKILL_PROJECTILE;
    skillDamage = slot.SKILL_DAMAGE;
    skillSize = slot.SKILL_SIZE;
    SetUpSkill();
}

void SkillData::SetSkillInfo(Shared<SkillInfo> info, int level) {
    skillInfo = std::move(info);
    skillLevel = level;
}

void SkillData::UpdateSkillDmgCount(float damage) { Hero()->playerAbility->UpdateSkillDamageCount(skillInfo, damage); }

Ref<PlayerStatus> SkillData::Hero() {
    if (!playerStatus) playerStatus = Find<PlayerStatus>();
    return playerStatus;
}

// A stamina bar of 50 turns 4 seconds into 6.
float SkillData::GetDuration() { return skillDuration * (1 + Hero()->GetPlayerStaminaBar() / 100); }

// Shorter whatever the value's sign, since the weapon reads the same value.
float SkillData::GetCooldown() { return skillCooldown * (1 - std::abs(GetEggTimer()) / 100); }

float SkillData::GetRange() { return skillRange * (1 + GetBakingSoda() / 100); }

float SkillData::GetBakingSoda() { return Hero()->GetPlayerSousVide(); }

float SkillData::GetRapidFire() { return Hero()->GetPlayerRapidFire(); }

float SkillData::GetEggTimer() { return Hero()->GetPlayerEggTimer(); }

SkillValues SkillData::CurrentValues() {
    return {.duration = GetDuration(),
            .distance = skillDistance,
            .cooldown = GetCooldown(),
            .damage = skillDamage,
            .bakingSoda = GetBakingSoda(),
            .rapidFire = GetRapidFire(),
            .level = skillLevel};
}

void SkillData::LogSetUp() const { DebugLogger::Log("Setup: " + NameOf(playerSkill)); }

bool SkillData::IsFirstSetUp() {
    // The flag is true once a set-up has happened, and is never cleared here.
    if (std::exchange(firstSetUp, true)) return false;
    LogSetUp();
    return true;
}

// Compares counts after rounding up, so going from 2.2 to 2.8 is no change, as both give 3. The
// count starts at 0, so the first call reports a change for any positive projectile value.
bool SkillData::TakeNewCount() { return std::exchange(currentProjectile, Count()) != Count(); }

float SkillData::RandomOffset() {
    // The side is drawn apart from the distance, which keeps the gap around the hero free on both
    // sides.
    const float side = Random::Int(0, 10) < 5 ? -1 : 1;
    return side * Random::Float(kLeastOffset, 2 * GetRange());
}

float SkillData::RandomPosX() { return x = RandomOffset(); }

float SkillData::RandomPosY() { return y = RandomOffset(); }

// Draws anew at each call and overwrites the entry, so an earlier offset must be read from xLast.
float SkillData::GetPosX(int index) { return Remember(xLast, index, RandomPosX()); }

float SkillData::GetPosY(int index) { return Remember(yLast, index, RandomPosY()); }
