/*
 * Drives the live hero through scripted situations and checks stats, costumes, movement, damage,
 * healing, levels, pickups and loot. A test either stays in the menu through BootToHero or enters
 * a run with StartQuietRun, then changes fields of the running game, lets time pass with Play or
 * PlayFrames, and reads the same objects back. Steps within a test build on each other: immunity,
 * blinking and the pause left by one step decide what the next one can do, so the lengths of the
 * waits matter. HeroResumeTest repeats one test for several weapon ranks.
 */
#include <set>

#include "combat/pickups/pickable_info.h"
#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_manager.h"
#include "core/actions.h"
#include "engine/data/assets.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "equipment/characters/character_info.h"
#include "equipment/items/equipment_info.h"
#include "run/hero/character_detail.h"
#include "run/hero/player_blinking.h"
#include "run/hero/player_currency.h"
#include "run/hero/player_detail.h"
#include "run/hero/player_movement.h"
#include "run/hero/player_visual_effect_manager.h"
#include "run/pools/pooler_manager.h"
#include "run/run_prefs.h"
#include "support/run_test.h"

namespace {

using GlobalEnum::PlayerSkill;

Shared<SkillInfo> Skill(std::string_view name) { return Assets::Load<SkillInfo>(name); }

class HeroTest : public RunTest {
protected:
    // Follows the hero's pointer anew on each call, so it must not be used once a test has emptied
    // playerDetail.
    static PlayerDetail& Stats() { return *Hero().playerDetail; }
    static PlayerAbility& Skills() { return *Hero().playerAbility; }
    static float Health() { return Stats().playerCurrentHP; }
    static Vec2 Place() { return Hero().object->Position().XY(); }

    // In the menu, with the hero set up.
    void BootToHero(const std::function<void(AccountSetup&)>& adjust = {}) {
        Boot(Account::Free, adjust);
        // The order of the conditions matters: Health() goes through the hero's stat model, so the
        // game instance and its status are tested first.
        WaitFor([] { return GameManager::instance && Game().playerStatus && Health() > 0; }, "the hero");
    }
    // This is a real hit and not a query: one that lands costs health and starts the immunity that
    // the next call meets.
    bool HitLands(bool isBoss = false) {
        const float before = Health();
        Hero().PlayerTakeDamage(10, isBoss);
        return Health() < before;
    }
};

TEST_F(HeroTest, TotalsFollowTheCharactersLevelAndItsEquipment) {
    // Level 11 is ten levels above the first, which is worth 200 attack and at least 1000 health
    // on top of the character's base values.
    BootToHero([](AccountSetup& account) { account.record.playerLevel = "11,1,0,0,0,0"; });
    const CharacterInfo& pavo = *Hero().currentCharInfo;
    EXPECT_EQ(Stats()._baseAtk, pavo.characterBaseATK + 200);
    EXPECT_EQ(Health(), Stats()._charHp);
    EXPECT_GE(Health(), pavo.characterBaseHP + 1000);

    // Read before the equipment changes, because GetEquipmentUsed recomputes the totals that are
    // compared with these below.
    const float flat = Stats()._flatBonusAtk, modifier = Stats()._atkModifier, defense = Stats()._charDef;
    const auto whip = EquipmentPlayer::Granted("eq_weapon_whip", 0);
    whip->eqLevel = 45;
    whip->isUsed = 1;
    Player().equipmentInventory = {EquipmentPlayer::Granted("eq_weapon_dagger", 1), whip};
    Hero().GetEquipmentUsed();

    const auto info = Hero().weaponManager->startingWeapon;
    EXPECT_EQ(info->equipmentId, "eq_weapon_whip");
    // Flat amounts are summed before the modifier multiplies them. Level 45 is 44 steps above the
    // first at 12 attack each, so the whip adds its base attack and 528, and it raises the
    // modifier by 0.2.
    EXPECT_FLOAT_EQ(Stats()._charAtk, (Stats()._baseAtk + flat + info->baseAttack + 44 * 12) * (modifier + 0.2f));
    EXPECT_EQ(Stats()._charDef, defense);

    // A hero without its stat model adds nothing, and says so.
    Hero().playerDetail = {};
    Hero().GetEquipmentUsed();
    EXPECT_TRUE(Logged("Player Detail is not found"));
}

TEST_F(HeroTest, EveryCostumeOfEveryCharacterIsShownWithTheWeaponInHand) {
    BootToHero([](AccountSetup& account) { account.record.playerLevel = "1,1,1,1,1,1"; });
    std::set<std::string> pictures;
    for (int index = 0; const auto& character : Hero().characterInfos) {
        Player().SetPlayerCharacter(index++);
        Hero().ChangeCharacter(character);
        Hero().Start(Hero().UpdateWeapon());
        Play(0.5f);
        const auto figure = Hero().playerMovement->playerSprite;
        EXPECT_EQ(Hero().playerMovement->characterDetail->characterName, character->characterName);
        // A weapon left over from the character before would make this two.
        EXPECT_EQ(figure->Child(0)->ChildCount(), 1);
        for (const auto& costume : character->characterCostumes) {
            Hero().ChangeCharacterCostume(costume);
            PlayFrames(2);
            // The set drops duplicates, so the count of 18 below holds only if no two costumes
            // show the same picture.
            pictures.insert(figure->Get<SpriteRenderer>()->sprite.ToText());
            // Effects of the costume before must be gone by now, or a costume without effects
            // would have a second child here.
            EXPECT_EQ(figure->ChildCount(), costume->vfxInfos.empty() ? 1 : 2);
        }
    }
    EXPECT_EQ(pictures.size(), 18u);
    EXPECT_EQ(FindAll<CharacterDetail>().size(), 1u);
}

TEST_F(HeroTest, WalksAtFullSpeedAndNotWhilePaused) {
    StartQuietRun();
    // A stick pushed 0.4 of the way must still give full speed: at a moveSpeed of 3, half a second
    // covers 1.5 units to the left.
    HoldStick({-0.4f, 0});
    const Vec2 start = Place();
    Play(0.5f);
    EXPECT_NEAR(start.x - Place().x, Hero().playerMovement->moveSpeed / 2, 0.15f);

    // Straight up has no sideways part, so the facing has to come from the walk before.
    HoldStick({0, 1});
    Play(0.1f);
    EXPECT_LT(Hero().playerMovement->playerSprite->Scale().x, 0) << "it keeps facing left";

    // The stick is still held up, so the pause alone can account for his standing still.
    Game().onPause = true;
    const Vec2 stop = Place();
    Play(0.5f);
    EXPECT_NEAR(Distance(Place(), stop), 0, 0.01f);
}

TEST_F(HeroTest, AHitGivesImmunityABlinkAndAShake) {
    StartQuietRun();
    const auto rig = Find<CameraRig>();
    EXPECT_TRUE(HitLands());
    EXPECT_GT(rig->shakeAmplitude, 0);
    Play(0.2f);
    EXPECT_FALSE(HitLands());
    EXPECT_TRUE(Hero().blinking->isBlinking);
    // He blinks white, and never vanishes from the crowd that hits him.
    bool flashed = false;
    // Nine frames of 1/60 s make 0.15 s. The flash may be off in single frames, so one lit frame
    // is enough.
    for (int frame = 0; frame < 9; ++frame) {
        EXPECT_TRUE(Hero().blinking->renderer->IsEnabled());
        flashed |= Hero().blinking->renderer->flash > 0;
        Play(1.f / 60);
    }
    EXPECT_TRUE(flashed);
    // The boss's hit comes 0.35 s after the first one and brings a longer immunity: an ordinary
    // hit still fails 1.2 s later, when the blinking is already over, and lands again at 1.6 s.
    EXPECT_TRUE(HitLands(true));
    Play(1.2f);
    EXPECT_FALSE(HitLands());
    EXPECT_FALSE(Hero().blinking->isBlinking);
    EXPECT_TRUE(Hero().blinking->renderer->IsEnabled());
    EXPECT_EQ(Hero().blinking->renderer->flash, 0);

    Play(0.4f);
    // Set in the middle of the run, so the preference has to count for the very next hit.
    Prefs::SetInt(PlayerVisualEffectManager::kNoShakePref, 1);
    EXPECT_TRUE(HitLands());
    EXPECT_EQ(rig->shakeAmplitude, 0);
}

TEST_F(HeroTest, DiesOnlyBelowZeroHealth) {
    StartQuietRun();
    Stats()._charDef = 100;
    Stats().playerCurrentHP = 2.5f;
    // Against a defence of 100, the hit of 50 still costs the 2.5 points that are left, a
    // twentieth of it. That leaves exactly 0, which is not yet death.
    Hero().PlayerTakeDamage(50, false);
    EXPECT_EQ(Health(), 0);
    EXPECT_FALSE(Hero().playerIsDeath);

    // Lets the immunity from the first hit run out, or the second one would be ignored.
    Play(0.4f);
    Hero().PlayerTakeDamage(1, false);
    EXPECT_TRUE(Hero().playerIsDeath);
    EXPECT_TRUE(Game().onPause);
}

TEST_F(HeroTest, HealsByItsBaseHealthAndRegeneratesInOneLoop) {
    StartQuietRun();
    Stats().SetFlatHpBonus(1000 - Stats()._charHp);
    Stats().playerCurrentHP = 100;
    // A heal of 101 percent adds nothing, while the 30 that follow count from the character's base
    // health and not from the total: with a base of 500, health goes from 100 to 250.
    Hero().AddPlayerHP(101);
    Hero().AddPlayerHP(30);
    EXPECT_FLOAT_EQ(Health(), 100 + 0.3f * Hero().currentCharInfo->characterBaseHP);

    // Three ranks in a row must leave one loop at the latest rate. In 5.1 s it ticks once, for 5
    // percent of the total: 50 points at a total of 1000. Loops left from the earlier ranks would
    // add their own.
    for (const float percent : {1.f, 2.f, 5.f}) Stats().SetPassiveValue(PlayerSkill::Rations, percent);
    Stats().playerCurrentHP = 100;
    Play(5.1f);
    EXPECT_FLOAT_EQ(Health(), 100 + Stats()._charHp * 0.05f);
}

TEST_F(HeroTest, APassiveCountsWithItsLatestRankOnly) {
    StartQuietRun();
    const float modifier = Stats()._atkModifier;
    // A new rank replaces the one before, so the bonus ends at 30 percent and not at 10 + 20 + 30
    // = 60. For the speed, the 0.3 is added to the base value instead of multiplying it.
    for (const float percent : {10.f, 20.f, 30.f}) {
        for (const auto skill : {PlayerSkill::BulkUp, PlayerSkill::FishingNet, PlayerSkill::FlashFrying}) {
            Stats().SetPassiveValue(skill, percent);
        }
    }
    EXPECT_FLOAT_EQ(Stats()._atkModifier, modifier + 0.3f);
    EXPECT_FLOAT_EQ(Skills().fishingNetObj->Scale().x, 1.3f);
    EXPECT_FLOAT_EQ(Hero().playerMovement->moveSpeed, Hero().currentCharInfo->characterMoveSpeed + 0.3f);

    const float rate = Stats()._charCritRate;
    // The rate shown stops at 100, but the surplus must not be lost: from 5, adding 150 shows 100,
    // and taking 150 away has to give 5 again.
    Actions::AddCriticalRate(150);
    EXPECT_EQ(Stats()._charCritRate, 100);
    Actions::AddCriticalRate(-150);
    EXPECT_EQ(Stats()._charCritRate, rate);
}

TEST_F(HeroTest, LevelsUpOnceForAGainAndKeepsWhatComesDuringThePause) {
    StartQuietRun();
    Hero().SetMaxEXP(10);
    // Reaching the limit exactly is not enough; it has to be exceeded.
    Hero().AddPlayerExp(10);
    EXPECT_EQ(Hero().GetPlayerLevel(), 0);
    // The total of 110 pays the limit of 10 and leaves 100. That remainder is not spent on a
    // further level, although it is above 10 too.
    Hero().AddPlayerExp(100);
    EXPECT_EQ(Hero().GetPlayerLevel(), 1);
    EXPECT_TRUE(Game().onPause);

    Hero().AddPlayerExp(3);
    EXPECT_EQ(Hero().GetPlayerEXP(), 100);
    Game().onPause = false;
    Hero().SetMaxEXP(1000);
    Stats().SetPassiveValue(PlayerSkill::CookBook, 50);
    // The 3 points held back during the pause are added now, with the bonus of 50 percent on them
    // as well: 100 + (3 + 1) * 1.5 = 106.
    Hero().AddPlayerExp(1);
    EXPECT_EQ(Hero().GetPlayerEXP(), 106);
}

TEST_F(HeroTest, AResumedLevelUsesItsOwnBracket) {
    StartQuietRun();
    Stats().playerLevelEXPList = {{0, 5, 2}, {5, 10, 1.5f}, {10, 12, 1.25f}};
    // The bracket is that of the level reached, with its start included: from 4 the hero reaches
    // 5, so the factor is 1.5 and the next limit 150. Levels beyond the last bracket keep its
    // factor, 1.25.
    for (const auto [level, next] : {std::pair{3, 200}, {4, 150}, {7, 150}, {30, 125}}) {
        // The level-up of the round before has paused the game, and a paused game would hold the
        // experience back.
        Game().onPause = false;
        Hero().SetLevel(level);
        Hero().SetCurrEXP(0);
        Hero().SetMaxEXP(100);
        Hero().AddPlayerExp(101);
        EXPECT_EQ(Stats().playerNextExp, next) << "from level " << level;
    }
}

TEST_F(HeroTest, WarnsOfABossAndSlipsThroughItOnlyWhileBlinking) {
    StartQuietRun();
    const auto boss = Object::Create("Boss");
    boss->SetLayer(Layers::Named("Boss"));
    boss->SetPosition({5.5f, 0});
    boss->Add<BoxCollider>();
    PlayerMovement& movement = *Hero().playerMovement;
    movement.bossDistanceObject = boss;
    Play(0.1f);
    EXPECT_FALSE(movement.showWarningToClose->IsActive());

    HoldStick({1, 0});
    Play(2);
    EXPECT_TRUE(movement.showWarningToClose->IsActive());
    EXPECT_LT(Place().x, 5);
    // Blinking opens the way through the collider. It has ended by the time he turns round, so the
    // same boss stops him from the other side.
    Hero().blinking->BlinkingTakeDMG();
    Play(1.2f);
    EXPECT_GT(Place().x, 7);
    HoldStick({-1, 0});
    Play(2);
    EXPECT_GT(Place().x, 6);
}

TEST_F(HeroTest, AMagnetPullsOnlyTheOrbsThatWereLyingThere) {
    StartQuietRun();
    const auto dropOrb = [] {
        const auto orb = Find<PoolerManager>()->CallItem(GlobalEnum::PickableItem::EXP_Point1);
        // Both orbs lie at the same spot, so the time of the drop is all that tells them apart.
        orb->SetPosition({0, 7});
        return orb;
    };
    const auto early = dropOrb();
    PlayFrames();
    Skills().AddPlayerAbilty("Magnet", Assets::Load<PickableInfo>("combat/pickups/magnet"));
    const auto late = dropOrb();
    ASSERT_TRUE(PlayUntil([] { return !Skills().onMagnet; }));
    EXPECT_FALSE(early->IsActive());
    EXPECT_TRUE(late->IsActive());
    EXPECT_GT(Hero().GetPlayerEXP(), 0);
}

TEST_F(HeroTest, AMagnetTakenDuringAnotherShowsUntilItsOwnEnd) {
    StartQuietRun();
    const auto magnet = Assets::Load<PickableInfo>("combat/pickups/magnet");
    const float half = magnet->pickableDuration / 2;
    Skills().AddPlayerAbilty("Magnet", magnet);
    Play(half);
    Skills().AddPlayerAbilty("Magnet", magnet);
    // With a duration of 10 s, this is 10.2 s after the first magnet and 5.2 s after the second:
    // the end of the first must not switch off the effect of the second, which lasts until 15.
    Play(half + 0.2f);
    EXPECT_TRUE(Skills().onMagnet);
    EXPECT_TRUE(Skills().magnetFX->IsActiveSelf());
    Play(half);
    EXPECT_FALSE(Skills().onMagnet);
    EXPECT_FALSE(Skills().magnetFX->IsActiveSelf());
}

class HeroResumeTest : public HeroTest, public testing::WithParamInterface<int> {};

TEST_P(HeroResumeTest, TheWeaponComesBackAtItsRank) {
    BootToHero();
    const int rank = GetParam();
    Skills().AddSkillResume(1, "Biker Bat", rank, 1, 0, 0);
    // An unknown name takes no slot: the bat and the passive fill two, and ten stay free.
    Skills().AddSkillResume(2, "No Such Skill", 1, 0, 0, 0);
    Skills().AddSkillResume(3, Skill("skills/passive/bulk_up")->skillName, 2, 0, 20, 0);
    StartQuietRun();

    EXPECT_EQ(Skills().GetPlayerSkillList(PlayerAbility::kActiveSlots), 1);
    EXPECT_EQ(Skills().GetPlayerSkillList(PlayerAbility::kFreeSlots), 10);
    EXPECT_EQ(Skills().skillLists.at(0)->SKILL_RANK, rank);
    EXPECT_EQ(Hero().weaponManager->CurrentWeapon()->Get<WeaponBase>()->weaponLevel, rank);
    // Ranks count from 1 and the details from 0. A rank above kTopRank uses the details of the top
    // rank.
    const auto lastRank = Skill("skills/weapons/bat")->skillDetails.at(std::min(rank, SkillRules::kTopRank) - 1);
    EXPECT_FLOAT_EQ(Stats().buffWeapon, lastRank->skillDamage / 100);
    EXPECT_FLOAT_EQ(Stats().buffATK, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Ranks, HeroResumeTest, testing::Values(1, 3, 5, 11));

TEST_F(HeroTest, LootRoundsItsBonusToEvenAndRollsWithinItsBounds) {
    StartQuietRun();
    PlayerCurrency& loot = *Hero().playerCurrency;
    Stats().SetPassiveValue(PlayerSkill::LeprechaunBasket, 25);
    // With 25 percent more, 10 becomes 12.5 and 14 becomes 17.5. Halves go to the even neighbour,
    // 12 and 18, and spending 30 does not lower this total.
    loot.AddPlayerCoin(10);
    loot.AddPlayerCoin(14);
    Hero().UsePlayerCurrency(30);
    EXPECT_EQ(loot.playerCoin, 12 + 18);

    Prefs::SetInt(RunPrefs::kStageIndex, 9);
    std::set<int> totals;
    for (int roll = 0; roll < 200; ++roll) {
        // Cleared so that the sum belongs to this roll alone.
        loot.wpnAmount = loot.armAmount = loot.accAmount = 0;
        loot.SetupScroll();
        loot.SetupEssenceMaxMin();
        totals.insert(loot.wpnAmount + loot.armAmount + loot.accAmount);
        ASSERT_GE(loot.accAmount, 0);
        ASSERT_NEAR(loot.essenceAmount, 148, 74);
    }
    // Equality checks both sides: no total falls outside 3 to 8, and each of the six turns up
    // within the 200 rolls.
    EXPECT_EQ(totals, std::set({3, 4, 5, 6, 7, 8}));
    loot.SetupExp();
    EXPECT_FLOAT_EQ(loot.expAmount, 1.3f);
}

}  // namespace
