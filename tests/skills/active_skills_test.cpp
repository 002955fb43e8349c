/*
 * Plays active skills against enemies that deal no damage and have huge health, and checks that
 * ranks strengthen the skills and that their hits reach their totals. The parameterised test gives
 * a skill rank by rank and then evolves it, waiting for fresh damage at each step; the list after
 * it supplies the skills and any spawner to swap in. The last test compares the summed totals of
 * the held skills with the run's own damage count, first while a shield takes the hits and then
 * without it.
 */
#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_manager.h"
#include "engine/scene/object.h"
#include "run/hero/player_detail.h"
#include "skills/skill_manager.h"
#include "skills/skill_test.h"
#include "skills/spawners/skill_data.h"

namespace {

struct ActiveCase {
    const char* entry;    // under data/skills/active
    const char* spawner;  // another form of its spawner, or none for the listed one
};
// GoogleTest finds this overload by argument-dependent lookup and prints the parameter with it
// instead of as raw bytes. The null check is needed because streaming a null char pointer is
// undefined behaviour.
void PrintTo(const ActiveCase& test, std::ostream* out) {
    *out << test.entry << " " << (test.spawner ? test.spawner : "");
}

class ActiveSkillTest : public SkillTest, public testing::WithParamInterface<ActiveCase> {
protected:
    void SetUp() override {
        StartQuietRun();
        // The starting weapon is switched off so that the damage comes from the skill under test.
        // The spawner is swapped here too, before the test body gives the skill.
        Hero().weaponManager->CurrentWeapon()->Get<WeaponBase>()->SetEnabled(false);
        if (GetParam().spawner) UseSpawner(GetParam().spawner);
        Hero().playerDetail->_charAtk = 100;
        Hero().playerDetail->_charCritRate = 0;
    }

    // In place of the listed spawner of that skill.
    static void UseSpawner(const std::string& name) {
        // The new spawner is created under the manager's object and replaces the entry with the
        // same playerSkill. The loop holds a reference, so the assignment changes the manager's
        // own list; the old object is deactivated so that the two do not run side by side. If
        // nothing matches, the list stays as it was.
        const Ref<SkillManager> manager = Find<SkillManager>();
        const Ref<SkillData> other = Instantiate(Assets::Template(name), manager->object)->Get<SkillData>();
        for (Ref<SkillData>& listed : manager->skillDatas) {
            if (listed->playerSkill != other->playerSkill) continue;
            listed->object->SetActive(false);
            listed = other;
        }
    }

    // A harmless crowd that presses round the hero and outlasts the test.
    static void Crowd() {
        const auto kind = Assets::Load<EnemyData>("combat/enemies/basic_tadpole");
        // Distances cycle from 1.5 to 8.5 every eight enemies while the angle keeps advancing by
        // 47. Enemies 0 and 8 therefore share the distance 1.5 but stand in different directions,
        // which spreads the crowd over near and far range.
        for (int i = 0; i < 48; ++i) {
            const Ref<Enemy> enemy = Find<EnemiesManager>()->SpawnEnemy(kind, false, false, false);
            const float distance = 1.5f + static_cast<float>(i % 8);
            enemy->object->SetPosition(Hero().object->Position().XY() +
                                       Vec2::FromAngle(static_cast<float>(i) * 47) * distance);
            enemy->enemyStats.baseHp = enemy->enemyStats.healthPoint = 1e9f;
            enemy->enemyStats.damage = 0;
        }
    }

    static float Total(Shared<SkillInfo> skill) { return Slot(skill).SKILL_TOTALDAMAGE; }
};

TEST_P(ActiveSkillTest, GrowsAtEachRankUpToItsEvolutionAndAddsToItsTotal) {
    const auto skill = Skill(std::string("active/") + GetParam().entry);
    Crowd();
    SkillSlot last;
    // The pass after kTopRank evolves the skill instead of giving it another rank.
    for (int rank = 1; rank <= SkillRules::kTopRank + 1; ++rank) {
        SCOPED_TRACE(rank);
        if (rank <= SkillRules::kTopRank) {
            Give(skill);
        } else {
            Evolve(skill);
            ASSERT_EQ(Slot(skill).SKILL_RANK, skill->Evolution().skillLevel);
        }
        // An evolution may bring a new way of hitting instead.
        const SkillSlot now = Slot(skill);
        if (rank <= SkillRules::kTopRank) {
            EXPECT_TRUE(now.SKILL_DAMAGE > last.SKILL_DAMAGE || now.SKILL_PROJECTILE > last.SKILL_PROJECTILE);
        }
        // Both are copies of the slot, so the next Give cannot alter the values that the new rank
        // is compared with.
        last = now;
        // Read after the rank was given, so only a hit made at this rank can end the wait.
        const float before = Total(skill);
        EXPECT_TRUE(PlayUntil([&] { return Total(skill) > before; }, 20));
    }
}

INSTANTIATE_TEST_SUITE_P(All, ActiveSkillTest,
                         testing::Values(ActiveCase{"banana_merang", nullptr}, ActiveCase{"bubble_gum_ball", nullptr},
                                         ActiveCase{"mayo", nullptr}, ActiveCase{"coke_bottle", nullptr},
                                         ActiveCase{"coke_bottle", "skills/cola/mine_spawner"},
                                         ActiveCase{"pizza_ring", nullptr}, ActiveCase{"meatball_meteor", nullptr},
                                         ActiveCase{"rudal_cake", nullptr},
                                         ActiveCase{"rudal_cake", "skills/rocket/cake_spawner"},
                                         ActiveCase{"soccer_ball", nullptr}, ActiveCase{"onion_ring", nullptr}),
                         [](const auto& test) {
                             // Test names must be unique within the suite, and two skills are
                             // listed twice, so the swapped form gets a suffix: coke_bottle and
                             // coke_bottle_other_spawner. The spawner's path would not do as a
                             // name because of its slashes.
                             return std::string(test.param.entry) + (test.param.spawner ? "_other_spawner" : "");
                         });

// The damage summary shows each attack's share of the run's total, so neither may count a hit that the other does not.
TEST_F(SkillTest, AHitThatAShieldTakesCountsInNoTotal) {
    StartQuietRun();
    Hero().playerDetail->_charAtk = 100;
    Hero().playerDetail->_charCritRate = 0;
    const auto ring = Skill("active/onion_ring");
    Give(ring);
    const Ref<Enemy> guard = Find<EnemiesManager>()->SpawnEnemy(Assets::Load<EnemyData>("combat/enemies/basic_tadpole"),
                                                                false, false, false);
    guard->object->SetPosition(Hero().object->Position().XY() + Vec2{1, 0});
    guard->enemyStats.baseHp = guard->enemyStats.healthPoint = 1e9f;
    guard->enemyStats.damage = 0;
    // Large beside an attack of 100, so that the shield outlasts the four seconds played below.
    guard->enemyStats.shield = 1'000'000;

    const auto summed = [] {
        // Sums every held skill and not the ring alone: the weapon stays enabled in this test, and
        // its hits belong in the run's count as well.
        float total = 0;
        for (const auto& slot : HeldSkills(Hero().GetSkillList())) total += slot->SKILL_TOTALDAMAGE;
        return total;
    };
    Play(4);
    // Checked first, because the zeros below would also hold if nothing had reached the guard.
    ASSERT_LT(guard->enemyStats.shield, 1'000'000);  // it was hit
    EXPECT_EQ(Display().playerDMGCount, 0);
    EXPECT_EQ(summed(), 0);

    guard->enemyStats.shield = 0;
    EXPECT_TRUE(PlayUntil([&] { return Slot(ring).SKILL_TOTALDAMAGE > 0; }, 10));
    Play(2);
    EXPECT_GT(Display().playerDMGCount, 0);
    // The tolerance is one percent plus 1, so a count of 5000 allows a gap of 51. The added 1
    // keeps small counts from demanding an almost exact match.
    EXPECT_NEAR(summed(), static_cast<float>(Display().playerDMGCount), 0.01f * Display().playerDMGCount + 1);
}

}  // namespace
