/*
 * Builds the pool for one level-up and deals cards from it. The constructor filters the run's
 * skills against the hero's slots, then adds the evolutions. BeginDeal splits the pool by type
 * into held and fresh lists; FindSkillRandom draws from them and Take shrinks them, so BeginDeal
 * has to run before the first draw.
 */
#include "skills/offers/skill_offer.h"

#include "core/debug_logger.h"
#include "engine/base/random.h"

namespace {

constexpr int kActivesBeforePassives = 3;

// Whether a roll reaches the threshold. It is forced away from an outcome that has nothing to give.
bool RollsHigh(int threshold, bool lowIsEmpty, bool highIsEmpty) {
    // An empty low side overrides the roll. With both sides filled and a threshold of 70, rolls 0
    // to 69 stay low and 70 to 99 go high.
    if (lowIsEmpty) return true;
    return !highIsEmpty && Random::Int(0, 100) >= threshold;
}

}  // namespace

SkillOffer::SkillOffer(const Skills& runPool, SkillSlots heroSlots, int activeLimit, int passiveLimit)
    : slots(std::move(heroSlots)) {
    for (const Shared<SkillInfo>& skill : runPool) {
        if (MayRankOrGain(*skill, skill->IsActive() ? activeLimit : passiveLimit)) skillListsUse.push_back(skill);
    }
    // An evolving skill is at rank 5, which MayRankOrGain refuses, so adding it here makes no
    // duplicate.
    AddEvolutions();
}

bool SkillOffer::MayRankOrGain(const SkillInfo& skill, int limit) const {
    if (!skill.IsActive() && CountHeld(SkillType::Active) < kActivesBeforePassives) return false;
    const Shared<SkillSlot> slot = SlotOf(slots, skill.skillName);
    // The limit applies to gaining: a held skill may still rank up when its type is full.
    return slot ? slot->SKILL_RANK < SkillRules::kTopRank : CountHeld(skill.skillType) < limit;
}

void SkillOffer::AddEvolutions() {
    for (const auto& slot : HeldSkills(slots, SkillType::Active)) {
        if (slot->SKILL_RANK != SkillRules::kTopRank) continue;
        DebugLogger::Log("Skill Evo: " + NameOf(slot->SKILL_INFO->Evolution().evolver));
        if (!CanEvolve(slots, *slot)) continue;
        DebugLogger::Log("Evolve Skill");
        skillListsUse.push_back(slot->SKILL_INFO);
        skillEvoTemp.push_back(slot->SKILL_INFO);
    }
}

int SkillOffer::CountHeld(SkillType type) const { return static_cast<int>(HeldSkills(slots, type).size()); }

void SkillOffer::BeginDeal() {
    actives = SideOf(SkillType::Active, true);
    // Up to three actives, held passives count as fresh, so pas2 has no effect on passives until
    // the fourth active.
    passives = SideOf(SkillType::Passive, CountHeld(SkillType::Active) > kActivesBeforePassives);
}

SkillOffer::Side SkillOffer::SideOf(SkillType type, bool separateHeld) const {
    Side side;
    for (const Shared<SkillInfo>& skill : skillListsUse) {
        if (skill->skillType != type) continue;
        const Shared<SkillSlot> slot = SlotOf(slots, skill->skillName);
        // A skill at rank 5 is in the pool for its evolution, and goes to the fresh list.
        const bool ranksUp = slot && slot->SKILL_RANK < SkillRules::kTopRank;
        (ranksUp && separateHeld ? side.held : side.fresh).push_back(skill);
    }
    return side;
}

Shared<SkillInfo> SkillOffer::FindSkillRandom(const SkillRateDrop& rule) {
    if (CountHeld(SkillType::Active) < kActivesBeforePassives) return DrawFrom(actives, rule.pas2);
    if (RollsHigh(rule.pas1, actives.IsEmpty(), passives.IsEmpty())) return DrawFrom(passives, rule.pas2);
    if (!skillEvoTemp.empty()) return Take(skillEvoTemp, "Skill dari evo: ");
    return DrawFrom(actives, rule.pas2);
}

Shared<SkillInfo> SkillOffer::DrawFrom(const Side& side, int newFrom) {
    if (RollsHigh(newFrom, side.held.empty(), side.fresh.empty())) return Take(side.fresh, "Skill dari baru: ");
    return Take(side.held, "Skill dari lama: ");
}

Shared<SkillInfo> SkillOffer::Take(const Skills& list, std::string_view logPrefix) {
    const Shared<SkillInfo> skill = Random::Pick(list);
    DebugLogger::Log(std::string(logPrefix) + skill->skillName);
    // An evolution sits in skillEvoTemp and in an active list as well, so the skill is erased
    // everywhere. It was copied out first because `list` is one of these vectors.
    for (Skills* each : {&skillEvoTemp, &actives.held, &actives.fresh, &passives.held, &passives.fresh}) {
        std::erase(*each, skill);
    }
    return skill;
}
