/*
 * Tests how gained skills reach the hero, the weapon and the spawners, and checks the authored
 * skill tables. The SkillManagerTest cases play in a quiet run: they give or evolve skills through
 * the hero, then read the slots, the weapon or a counting spawner added to the manager. Such a
 * spawner has to be added before the gain that it is meant to record. The SkillTables cases start
 * no run and look at the loaded data and the number format instead.
 */
#include "skills/skill_manager.h"

#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_manager.h"
#include "equipment/items/equipment_info.h"
#include "run/hero/player_detail.h"
#include "skills/skill_test.h"
#include "skills/spawners/skill_data.h"
#include "skills/widgets/skill_rows.h"
#include "stages/challenge/challenge_mode_effect_data.h"

namespace {

// Counts the calls it gets and does nothing else, so a test can tell how often a gain set the
// spawner up and how often a passive refreshed it.
class CountingSpawner : public SkillData {
public:
    int setUps = 0, passiveUpdates = 0;

    void SetUpSkill() override { ++setUps; }
    void UpdatePassive() override { ++passiveUpdates; }

    DESCRIBE(CountingSpawner, SkillData)
};
REGISTER(CountingSpawner)

class SkillManagerTest : public SkillTest {
protected:
    void SetUp() override { StartQuietRun(); }

    // The skill is set before the spawner joins skillDatas, so the manager never lists one whose
    // playerSkill is still unset.
    static Ref<CountingSpawner> AddSpawner(GlobalEnum::PlayerSkill skill) {
        const Ref<SkillManager> manager = Find<SkillManager>();
        const Ref<CountingSpawner> spawner = manager->object->Add<CountingSpawner>();
        spawner->playerSkill = skill;
        manager->skillDatas.push_back(spawner);
        return spawner;
    }
};

TEST_F(SkillManagerTest, RanksCompoundFromTheAttackAtTheGainAndReachTheSpawner) {
    const auto mayo = Skill("active/mayo");
    const auto spawner = AddSpawner(GlobalEnum::PlayerSkill::Mayo);
    // Read before any gain. Bulk_up raises the attack between the ranks of mayo, yet the damage
    // must still build on this value. The percentages of ranks 2 and 3 multiply: 10 and 20 would
    // give 1.1 * 1.2 = 1.32 times the base, not 1.3.
    const float base = Hero().playerDetail->GetCharAttack() * mayo->skillBaseDamage / 100;
    Give(mayo);
    Give(Skill("passive/bulk_up"));
    Give(mayo, 2);

    const auto& details = mayo->skillDetails;
    EXPECT_FLOAT_EQ(spawner->skillDamage,
                    base * (1 + details[1]->skillDamage / 100) * (1 + details[2]->skillDamage / 100));
    EXPECT_EQ(spawner->newProjectile,
              details[0]->skillProjectile + details[1]->skillProjectile + details[2]->skillProjectile);
    EXPECT_EQ(spawner->skillLevel, 3);
    // Three ranks of mayo make three set-ups, and the one gain of bulk_up makes the one passive
    // update.
    EXPECT_EQ(spawner->setUps, 3);
    EXPECT_EQ(spawner->passiveUpdates, 1);
}

TEST_F(SkillManagerTest, ASkillEvolvesOnceFromTheTopRankAndNeverTakesASecondSlot) {
    const auto mayo = Skill("active/mayo");
    Give(mayo, 4);
    // Refused, because rank 4 is still one below the top rank of 5.
    Evolve(mayo);
    EXPECT_EQ(Slot(mayo).SKILL_RANK, 4);

    // Three more gains would make 7, but the rank stops at 5, and from there the evolution jumps
    // to 11.
    Give(mayo, 3);
    Evolve(mayo);
    // A copy, since Slot returns a reference that would follow the later changes and make the
    // comparison below pass whatever happened.
    const SkillSlot evolved = Slot(mayo);
    Evolve(mayo);
    Give(mayo);
    EXPECT_EQ(Slot(mayo).SKILL_RANK, 11);
    EXPECT_EQ(Slot(mayo).SKILL_PROJECTILE, evolved.SKILL_PROJECTILE);
    EXPECT_EQ(Slot(mayo).SKILL_DAMAGE, evolved.SKILL_DAMAGE);
    // Mayo and the weapon that the hero starts with.
    EXPECT_EQ(HeldCount(), 2);
}

TEST_F(SkillManagerTest, HoldsSixOfEachType) {
    // The list holds more than six skills of both types, so the later gains have to be turned
    // away.
    for (const auto& skill : Offers().skillLists) Give(skill);
    EXPECT_EQ(HeldSkills(Hero().GetSkillList(), SkillType::Active).size(), 6u);
    EXPECT_EQ(HeldSkills(Hero().GetSkillList(), SkillType::Passive).size(), 6u);
}

TEST_F(SkillManagerTest, TheWeaponFollowsItsRank) {
    const auto skill = Offers().playerWeapon;
    const auto weapon = Hero().weaponManager->CurrentWeapon()->Get<WeaponBase>();
    EXPECT_EQ(weapon->weaponLevel, 1);
    // Set before the ranks are given, because a gain reads its entry at that moment. The 1.9 must
    // count as one whole projectile, giving 2 in all, and the evolution's 3 then lifts the count
    // to 5.
    skill->skillDetails[1]->skillProjectile = 1.9f;
    skill->skillDetails[5]->skillProjectile = 3;
    const float attack = Hero().playerDetail->GetCharAttack();

    Give(skill, 2);
    EXPECT_EQ(weapon->weaponAttackCount, 2);
    // The weapon starts at rank 1, so two gains reach rank 3, whose entry has index 2. The divider
    // is replaced by that entry's size, not added up over the ranks.
    EXPECT_EQ(weapon->atkSpeedDivider, skill->skillDetails[2]->skillSize);
    EXPECT_GT(Hero().playerDetail->GetCharAttack(), attack);

    Give(skill, 2);
    Evolve(skill);
    EXPECT_TRUE(weapon->IsEvolved());
    EXPECT_EQ(weapon->weaponAttackCount, 5);
    EXPECT_EQ(weapon->atkSpeedDivider, skill->Evolution().skillSize);
}

TEST_F(SkillManagerTest, PassivesChangeWhatASpawnerReads) {
    const auto spawner = AddSpawner(GlobalEnum::PlayerSkill::Mayo);
    spawner->skillDuration = spawner->skillCooldown = spawner->skillRange = 5;
    const float weaponCooldown = Hero().weaponManager->GetWeaponCd();
    for (const char* name : {"stamina_bar", "egg_timer", "baking_soda"}) Give(Skill(std::string("passive/") + name), 2);

    // Two ranks lengthen 5 by a fifth to 6, and shorten the cooldown by 16 percent: 5 * 0.84 =
    // 4.2.
    EXPECT_FLOAT_EQ(spawner->GetDuration(), 6);
    EXPECT_FLOAT_EQ(spawner->GetRange(), 6);
    EXPECT_FLOAT_EQ(spawner->GetCooldown(), 4.2f);
    EXPECT_LT(Hero().weaponManager->GetWeaponCd(), weaponCooldown);
    // Either side of the hero will do, as long as the distance lies between 7 - 5 = 2 and 7 + 5 =
    // 12.
    for (int i = 0; i < 50; ++i) EXPECT_NEAR(std::abs(spawner->GetPosX(i)), 7, 5);
}

TEST_F(SkillManagerTest, EveryPassiveChangesItsStatAtEachRank) {
    PlayerDetail& hero = *Hero().playerDetail;
    hero.SetFlatDefenseBonus(10);
    // Pointers into the live PlayerDetail, so that reading one after a gain shows the new value.
    // The keys are entries under skills/passive.
    const std::pair<std::string, const float*> stats[] = {
        {"tougher_shell", &hero._charHp},     {"bulk_up", &hero._charAtk},
        {"baking_soda", &hero.buffBaking},    {"leprechaun_basket", &hero.buffBasket},
        {"stamina_bar", &hero.buffStamina},   {"cook_book", &hero.buffCook},
        {"fishing_net", &hero.fishingNet},    {"rock_candy", &hero._charDef},
        {"rapid_fire", &hero.buffProjectile}, {"egg_timer", &hero.cooldownCut},
        {"rations", &hero.regenHP},           {"flash_frying", &hero._charMspd}};
    for (const auto& [name, stat] : stats) {
        const auto skill = Skill("passive/" + name);
        for (int rank = 1; rank <= SkillRules::kTopRank; ++rank) {
            const float before = *stat;
            Give(skill);
            EXPECT_GT(*stat, before) << name << " at rank " << rank;
        }
        Slot(skill) = {};  // room for the next
    }
}

TEST_F(SkillManagerTest, AChallengeGrantsItsSkillsAtFullStrength) {
    Offers().skillLists.pop_back();  // the weapon, which is about to join again
    Offers().SetBuffDebuffWp({});
    Offers().SetBuffDebuffActive({.SkillNum = 2});
    Offers().SetBuffDebuffPassive({.SkillNum = 1});
    Offers().CheckPlayerWeapon();
    Play(1);
    EXPECT_EQ(HeldCount(), 4);
    // The weapon and both active skills stand evolved at 11, the passive at its top rank of 5: 33
    // + 5 = 38.
    EXPECT_EQ(TotalRanks(), 3 * 11 + 5);
}

using SkillTables = EngineTest;

TEST_F(SkillTables, CanBeOfferedEvolvedAndResumed) {
    for (const char* table : {"skills/active", "skills/passive", "skills/weapons"}) {
        for (const auto& skill : Assets::LoadAll<SkillInfo>(table)) {
            SCOPED_TRACE(skill->skillName);
            EXPECT_EQ(skill->skillName.find_first_of("-,"), std::string::npos);
            // Five ranks and, at index 5, the evolution. It is asserted because the checks below
            // rely on those entries.
            ASSERT_EQ(skill->skillDetails.size(), 6u);
            for (const auto& detail : skill->skillDetails) {
                EXPECT_GE(std::min({detail->skillDamage, detail->skillProjectile, detail->skillSize}), 0);
            }
            if (!skill->IsActive()) continue;
            EXPECT_EQ(skill->Evolution().skillLevel, 11);
            EXPECT_NE(skill->Evolution().evolver, GlobalEnum::Evolver::Null);
        }
    }
}

// Matched by exact name, so a weapon with no skill fails just as one with two does.
TEST_F(SkillTables, HoldASkillForEveryWeapon) {
    const auto skills = Assets::LoadAll<SkillInfo>("skills/weapons");
    for (const auto& weapon : Assets::LoadAll<EquipmentInfo>("equipment/weapons")) {
        const auto isItsSkill = [&](const auto& skill) { return skill->skillName == weapon->equipmentName; };
        EXPECT_EQ(std::ranges::count_if(skills, isItsSkill), 1) << weapon->equipmentName;
    }
}

// Below a hundred thousand the digits stay, grouped by a space; above it two decimals are kept, so
// 123.456 thousand rounds to 123.46K.
TEST_F(SkillTables, DamageIsShortenedByItsSize) {
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {12'345, "12 345"}, {123'456, "123.46K"}, {2'500'000, "2.50M"}};
    for (const auto& [damage, text] : cases) EXPECT_EQ(SkillSlotPrefab::SetNumber(damage), text);
}

}  // namespace
