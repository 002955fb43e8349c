// The rules of one level-up offer: which skills it may show, and how a card is drawn from them.
#pragma once

#include <vector>

#include "skills/skill_slot.h"

// How one card is drawn. A roll runs from 0 to 99; keep both thresholds between 26 and 100.
struct SkillRateDrop {
    int index = 0;  // of the card
    int pas1 = 50;  // a roll below it draws an active skill, any other a passive one
    int pas2 = 50;  // a roll below it draws a held skill, any other a new one

    DESCRIBE_RECORD(SkillRateDrop, FIELDS(index, pas1, pas2))
};

class SkillOffer {
public:
    using Skills = std::vector<Shared<SkillInfo>>;

    SkillOffer() = default;
    // The limits are how many skills of each type the hero may hold.
    SkillOffer(const Skills& runPool, SkillSlots heroSlots, int activeLimit, int passiveLimit);

    const Skills& Pool() const { return skillListsUse; }
    // Before the first card, and before each refresh. An evolution keeps its priority only until it was first dealt.
    void BeginDeal();
    // Never the same skill twice in a deal, so at most as often as the pool has skills.
    Shared<SkillInfo> FindSkillRandom(const SkillRateDrop& rule);

private:
    struct Side {
        Skills held, fresh;

        bool IsEmpty() const { return held.empty() && fresh.empty(); }
    };

    bool MayRankOrGain(const SkillInfo& skill, int limit) const;
    void AddEvolutions();
    int CountHeld(SkillType type) const;
    Side SideOf(SkillType type, bool separateHeld) const;
    Shared<SkillInfo> DrawFrom(const Side& side, int newFrom);
    Shared<SkillInfo> Take(const Skills& list, std::string_view logPrefix);

    SkillSlots slots;
    Skills skillListsUse;
    Skills skillEvoTemp;
    Side actives, passives;  // not yet dealt
};
