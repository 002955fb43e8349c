/*
 * Checks which skills a level-up may offer and how they are dealt, without a run. The fixture
 * keeps a pool of the authored skills and a list of slots; Hold fills a slot directly at a chosen
 * rank, and Offer builds a new SkillOffer from both. An offer therefore has to be built after the
 * slots it should know about, and BeginDeal comes before the draws of a deal.
 */
#include "skills/offers/skill_offer.h"

#include <set>

#include "engine/data/assets.h"
#include "support/engine_test.h"

namespace {

class SkillOfferTest : public EngineTest {
protected:
    // The member initializer has already loaded the active skills when this body adds the passive
    // ones.
    SkillOfferTest() {
        for (const auto& passive : Assets::LoadAll<SkillInfo>("skills/passive")) pool.push_back(passive);
    }

    Shared<SkillInfo> Hold(const std::string& entry, int rank) {
        const auto skill = Assets::Load<SkillInfo>("skills/" + entry);
        slots.push_back(MakeShared<SkillSlot>(SkillSlot{.SKILL_INFO = skill, .SKILL_RANK = rank}));
        return skill;
    }
    SkillOffer Offer(int activeLimit = 6) const { return {pool, slots, activeLimit, 6}; }
    long Offered(SkillType type, int activeLimit = 6) const {
        return std::ranges::count_if(Offer(activeLimit).Pool(),
                                     [=](const auto& skill) { return skill->skillType == type; });
    }

    SkillOffer::Skills pool = Assets::LoadAll<SkillInfo>("skills/active");
    SkillSlots slots;
};

TEST_F(SkillOfferTest, PassivesWaitForAThirdActiveSkill) {
    Hold("active/mayo", 1);
    Hold("active/onion_ring", 1);
    Hold("passive/bulk_up", 1);
    EXPECT_EQ(Offered(SkillType::Passive), 0);
    Hold("active/pizza_ring", 1);
    EXPECT_EQ(Offered(SkillType::Passive), 12);
}

TEST_F(SkillOfferTest, AFullSideOffersOnlyWhatCanRankUp) {
    Hold("active/mayo", 5);
    Hold("active/onion_ring", 11);
    Hold("active/pizza_ring", 4);
    Hold("active/soccer_ball", 1);
    // Nine active skills less mayo, at its top rank without its partner, and onion_ring, already
    // evolved. With a limit of 4 the side is full, which leaves just pizza_ring and soccer_ball.
    EXPECT_EQ(Offered(SkillType::Active), 7);
    EXPECT_EQ(Offered(SkillType::Active, 4), 2);
}

TEST_F(SkillOfferTest, AnEvolutionNeedsItsPartnerAndComesFirst) {
    const auto mayo = Hold("active/mayo", 5);
    Hold("active/onion_ring", 1);
    Hold("active/pizza_ring", 1);
    Hold("passive/bulk_up", 1);
    // Bulk_up is not mayo's partner, so mayo alone drops out of the nine.
    EXPECT_EQ(Offered(SkillType::Active), 8);

    Hold("passive/rapid_fire", 1);
    SkillOffer offer = Offer();
    offer.BeginDeal();
    // The evolution is dealt even though the odds put 100 on pas1.
    EXPECT_EQ(offer.FindSkillRandom({.pas1 = 100}), mayo);
}

TEST_F(SkillOfferTest, EveryDealCanEmptyThePoolWithoutARepeat) {
    Hold("passive/rapid_fire", 2);
    for (const char* active : {"mayo", "onion_ring", "pizza_ring", "soccer_ball", "rudal_cake", "coke_bottle"}) {
        // The passive already fills one slot, so the ranks run 5, 2, 5, 2, 5, 2, mixing skills at
        // the top with ones that can still rise.
        Hold(std::string("active/") + active, slots.size() % 2 ? 5 : 2);
        SkillOffer offer = Offer();
        for (int deal = 0; deal < 5; ++deal) {
            offer.BeginDeal();
            // A skill dealt twice is stored once, which leaves the set smaller than the pool.
            std::set<SkillInfo*> dealt;
            for (std::size_t i = 0; i < offer.Pool().size(); ++i) dealt.insert(offer.FindSkillRandom({}).get());
            EXPECT_EQ(dealt.size(), offer.Pool().size());
        }
    }
}

}  // namespace
