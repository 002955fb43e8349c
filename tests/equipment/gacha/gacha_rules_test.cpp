#include "equipment/gacha/gacha_rules.h"

#include <map>

#include "engine/base/random.h"
#include "engine/data/assets.h"
#include "support/engine_test.h"

namespace {

using Pool = GachaDrop::Pool;

class GachaRules : public EngineTest {
protected:
    static const EquipmentChangeDrop& Chest(std::string_view name) {
        static std::map<std::string, Shared<EquipmentChangeDrop>, std::less<>> chests;
        auto& chest = chests[std::string(name)];
        if (!chest) chest = Assets::Load<EquipmentChangeDrop>("equipment/chests/" + std::string(name));
        return *chest;
    }

    // How often each grade comes of a single pull made at that pity count, by many seeded pulls.
    static std::map<std::pair<int, Pool>, double> Shares(GachaChest kind, const EquipmentChangeDrop& chest,
                                                         int pityBefore, int draws = 40000) {
        Random::Seed(7);
        std::map<std::pair<int, Pool>, double> shares;
        for (int i = 0; i < draws; ++i) {
            PityCounter counter{.pity = pityBefore};
            for (const GachaDrop& drop : DrawFromChest(kind, chest, counter, 1)) {
                shares[{drop.rarity, drop.pool}] += 1.0 / draws;
            }
        }
        return shares;
    }
};

constexpr int kCommon = 1, kEpic = 2, kElite = 3, kLegendary = 4;

// The expected shares follow from the authored rows. A band of width w starting at s takes the rolls strictly
// between s and s + w; the rolls on its edges hit nothing and are drawn again by the coin chest's rule, which takes
// the first row whose percent is above the roll, rolling from 8 and again on a miss.
TEST_F(GachaRules, SeededPullsFollowTheAuthoredRows) {
    struct Case {
        const char* chest;
        GachaChest kind;
        int pityBefore;
        std::map<std::pair<int, Pool>, double> expected;
    };
    // Elite rolls 3 to 99: Legendary takes 3-4, Elite 6-16, Epic 18-54, Common 56-99; 5, 17 and 55 miss and
    // are made up as Elite 8-11, Epic 12-37 or Common 38-44 out of 37 such rolls.
    const double eliteMiss = 3.0 / 97 / 37;
    // The special chests roll 10 to 99 early: Legendary takes 10, Elite 12-44, Epic 46-99; 11 and 45 miss and are
    // made up as Legendary 8-10, Elite 11-33 or Epic 34-54 out of 47. From the fiftieth pull they roll from 0:
    // Legendary takes 1-10; 0, 11 and 45 miss.
    const double specialMiss = 2.0 / 90 / 47, lateSpecialMiss = 3.0 / 100 / 47;
    const std::vector<Case> cases{
        {"standard", GachaChest::Coin, 1, {{{kEpic, Pool::Normal}, 12.0 / 92}, {{kCommon, Pool::Normal}, 80.0 / 92}}},
        {"elite",
         GachaChest::Elite,
         1,
         {{{kLegendary, Pool::Normal}, 2.0 / 97},
          {{kElite, Pool::Normal}, 11.0 / 97 + 4 * eliteMiss},
          {{kEpic, Pool::Normal}, 37.0 / 97 + 26 * eliteMiss},
          {{kCommon, Pool::Normal}, 44.0 / 97 + 7 * eliteMiss}}},
        {"special",
         GachaChest::Special,
         1,
         {{{kLegendary, Pool::SSS}, 1.0 / 90},
          {{kLegendary, Pool::Normal}, 3 * specialMiss},
          {{kElite, Pool::Normal}, 33.0 / 90 + 23 * specialMiss},
          {{kEpic, Pool::Normal}, 54.0 / 90 + 21 * specialMiss}}},
        {"special",
         GachaChest::Special,
         50,
         {{{kLegendary, Pool::SSS}, 10.0 / 100},
          {{kLegendary, Pool::Normal}, 3 * lateSpecialMiss},
          {{kElite, Pool::Normal}, 33.0 / 100 + 23 * lateSpecialMiss},
          {{kEpic, Pool::Normal}, 54.0 / 100 + 21 * lateSpecialMiss}}},
        {"themed", GachaChest::Themed, 1, {{{kLegendary, Pool::ThemedSSS}, 1.0 / 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chest) + " after " + std::to_string(c.pityBefore));
        const auto shares = Shares(c.kind, Chest(c.chest), c.pityBefore);
        for (const auto& [grade, share] : c.expected) {
            SCOPED_TRACE("rarity " + std::to_string(grade.first));
            const double found = shares.contains(grade) ? shares.at(grade) : 0;
            EXPECT_NEAR(found, share, 0.006);
        }
        if (c.kind != GachaChest::Themed) {
            double total = 0;
            for (const auto& [grade, share] : shares) total += share;
            EXPECT_NEAR(total, 1, 1e-9);
            EXPECT_EQ(shares.size(), c.expected.size());
        }
    }
}

// Over a long run of presses, the top grade of a chest never waits longer than its pity, and the sure pulls fall
// where they should. The count of pulls only ever grows.
TEST_F(GachaRules, PityAlwaysArrives) {
    struct Case {
        const char* chest;
        GachaChest kind;
        Pool topPool;
    };
    for (const Case& c :
         {Case{"standard", GachaChest::Coin, Pool::Normal}, Case{"elite", GachaChest::Elite},
          Case{"special", GachaChest::Special, Pool::SSS}, Case{"themed", GachaChest::Themed, Pool::ThemedSSS}}) {
        SCOPED_TRACE(c.chest);
        const EquipmentChangeDrop& chest = Chest(c.chest);
        const int topRarity = static_cast<int>(chest.pullChangePercent.at(0).equipmentRarity);
        const int wait = c.kind == GachaChest::Coin ? 10 : chest.PityThreshold();
        Random::Seed(11);
        PityCounter counter;
        int sinceTop = 0, longest = 0;
        for (int press = 0; press < 3000; ++press) {
            const int pulls = press % 3 == 0 ? 1 : 10;
            const int before = counter.pulls;
            const std::vector<GachaDrop> drops = DrawFromChest(c.kind, chest, counter, pulls);
            ASSERT_EQ(std::ssize(drops), pulls);
            EXPECT_EQ(counter.pulls, before + pulls);
            EXPECT_LT(counter.pity, wait);
            // A top-up drop is made at the end of a press and is never of an SSS pool.
            for (const GachaDrop& drop : drops) {
                ++sinceTop;
                if (drop.rarity == topRarity && drop.pool == c.topPool) sinceTop = 0;
                longest = std::max(longest, sinceTop);
            }
        }
        EXPECT_LE(longest, wait + 9);  // a pity drop may sit anywhere among the ten of its press
        EXPECT_GT(longest, 1);
    }
}

TEST_F(GachaRules, SurePullsOfTheKeyChests) {
    const EquipmentChangeDrop& elite = Chest("elite");
    Random::Seed(3);
    // The tenth pull gives the second row and keeps the count; the threshold gives the first row and resets it.
    PityCounter counter{.pity = 9};
    EXPECT_EQ(DrawFromChest(GachaChest::Elite, elite, counter, 1).at(0).rarity, kElite);
    EXPECT_EQ(counter.pity, 10);
    counter.pity = elite.PityThreshold() - 1;
    EXPECT_EQ(DrawFromChest(GachaChest::Elite, elite, counter, 1).at(0).rarity, kLegendary);
    EXPECT_EQ(counter.pity, 0);

    // The special chest's luck leaves its count alone: only the pity resets it.
    const EquipmentChangeDrop& special = Chest("special");
    counter = {};
    int lucky = 0;
    for (int pull = 1; pull < special.PityThreshold(); ++pull) {
        if (DrawFromChest(GachaChest::Special, special, counter, 1).at(0).pool == Pool::SSS) ++lucky;
        ASSERT_EQ(counter.pity, pull);
    }
    EXPECT_GT(lucky, 0);
    const GachaDrop sure = DrawFromChest(GachaChest::Themed, special, counter, 1).at(0);
    EXPECT_EQ(sure.pool, Pool::ThemedSSS);
    EXPECT_EQ(sure.rarity, kLegendary);
    EXPECT_EQ(counter.pity, 0);
}

}  // namespace
