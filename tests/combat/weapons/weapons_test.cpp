/*
 * Each test arms the hero with one weapon, puts dummies of known health around him and reads
 * damage as the health they lost. StartWith comes first and leaves the weapon silent, so dummies
 * can be placed before anything strikes them. After that a test either calls Fire and lets the
 * weapon keep its own time, or calls Attack or ApplyingDoT itself for an exact number of hits.
 * Attack is fixed at 100 with no critical hits, which is why the expected totals are exact
 * numbers.
 */
#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/weapons/damage_over_time.h"
#include "combat/weapons/player_harming_object.h"
#include "combat/weapons/projectiles.h"
#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_manager.h"
#include "core/actions.h"
#include "engine/audio/audio_mixer.h"
#include "engine/data/assets.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "equipment/items/equipment_info.h"
#include "run/hero/player_detail.h"
#include "run/hero/player_movement.h"
#include "skills/skill_manager.h"
#include "support/run_test.h"

namespace {

// Must exceed all the damage a test deals to a dummy, since Lost measures from this value and a
// dead dummy would stop counting.
constexpr float kDummyHealth = 10000;

class WeaponTest : public RunTest {
protected:
    static WeaponManager& Manager() { return *Hero().weaponManager; }
    // Looked up at every call, so it still gives the right weapon after a change. There must be a
    // current weapon.
    static WeaponBase& Weapon() { return *Manager().CurrentWeapon()->Get<WeaponBase>(); }
    static float Lost(Ref<Enemy> dummy) { return kDummyHealth - dummy->enemyStats.healthPoint; }
    static Shared<EquipmentInfo> Info(const std::string& key) {
        return Assets::Load<EquipmentInfo>("equipment/weapons/" + key);
    }

    // The weapon holds its fire until Fire.
    void StartWith(const std::string& key) {
        Boot();
        // The hero can only be started again with the trial weapon once the run's own start has
        // given him a first one.
        WaitFor([] { return GameManager::instance && Game().playerStatus && Manager().CurrentWeapon(); }, "a weapon");
        Hero().Start(Hero().UpdateWeaponTrial(Info(key)));
        Play(0.6f);
        StartQuietRun();
        Weapon().SetEnabled(false);
        Play(2);
        // Done last, so that nothing in the start can replace the fixed numbers.
        FixDamage();
    }
    static void Fire() { Weapon().SetEnabled(true); }
    static void FixDamage() {
        Hero().playerDetail->_charAtk = 100;
        Hero().playerDetail->_charCritRate = 0;
    }
    static void Evolve() {
        // The weapon already has its first rank, so one rank fewer than the top is added: a top
        // rank of 5 would take four calls. Evolving comes after that, and the damage is fixed
        // again because ranks and evolution may change the hero's numbers.
        for (int rank = 1; rank < SkillRules::kTopRank; ++rank) Hero().PlayerAddSkill(Manager().skillInfo);
        Hero().PlayerEvoSkill(Manager().skillInfo, GlobalEnum::Evolver::Null);
        FixDamage();
    }
    // An enemy that stands still and takes a great deal.
    Ref<Enemy> Dummy(Vec2 place) {
        const auto kind = Assets::Load<EnemyData>("combat/enemies/basic_tadpole");
        const auto enemy = Find<EnemiesManager>()->SpawnEnemy(kind, false, false, false);
        enemy->object->SetPosition(place);
        // Full and current health are set together, so that the dummy counts as unhurt.
        enemy->enemyStats.baseHp = enemy->enemyStats.healthPoint = kDummyHealth;
        enemy->enemyStats.speed = 0;
        enemy->canTakeDamage = true;
        return enemy;
    }
};

class EveryWeaponTest : public WeaponTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryWeaponTest, HurtsEnemiesPlainAndEvolved) {
    StartWith(GetParam());
    ASSERT_EQ(Manager().skillInfo->skillName, Info(GetParam())->equipmentName);
    const auto near = Dummy({2.2f, -0.2f}), far = Dummy({-14, 0});
    Fire();
    Play(3);
    const float plain = Lost(near);
    EXPECT_GE(plain, 100);

    Evolve();
    ASSERT_TRUE(Weapon().IsEvolved());
    Play(3);
    // Measured from the loss before evolving, so the evolved weapon has to land at least one full
    // hit of its own.
    EXPECT_GE(Lost(near), plain + 100);
    EXPECT_EQ(Lost(far), 0);
    const auto pictures = Weapon().holdingObject->GetAllInChildren<SpriteRenderer>(true);
    const auto shown = std::ranges::find_if(pictures, [](const auto& picture) { return picture->IsEnabled(); });
    EXPECT_TRUE((*shown)->sprite.ToText().ends_with("_evolved_held"));
}

// The keys serve as asset names and also as test names, so they may hold only letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(All, EveryWeaponTest,
                         testing::Values("biker_bat", "whip", "spy_gun", "dagger", "flamethrower", "shuriken",
                                         "soccer_ball", "golden_soccer_ball", "bamboo", "marevo_sword",
                                         "deepsea_pearl"),
                         [](const auto& test) { return test.param; });

TEST_F(WeaponTest, ASweepHitsAllAheadAndTheSixthLandsOneGreatBlow) {
    StartWith("biker_bat");
    Hero().playerMovement->movementVector = {0, 1};
    Weapon().Attack();  // the second, after that of the run's start
    const auto first = Dummy({-0.7f, 2}), second = Dummy({0.7f, 2}), behind = Dummy({0, -1.5f});
    const auto shielded = Dummy({0, 1.2f});
    shielded->enemyStats.shield = 10;
    // With two attacks already made, these are the third to the eighth, so the great blow is the
    // fourth of the loop. It deals 250 to one enemy only: the first loses 750 in all, while the
    // second takes six plain hits for 600.
    for (int sweep = 0; sweep < 6; ++sweep) Weapon().Attack();

    EXPECT_EQ(Lost(first), 5 * 100 + 250);
    EXPECT_EQ(Lost(second), 6 * 100);
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_EQ(Display().GetPlayerDMGCount(), 750 + 600) << "hits on a shield are not counted";
}

TEST_F(WeaponTest, AttacksComeInVolleysAndRestDuringAPause) {
    StartWith("spy_gun");
    Manager()._weaponCd = 2;
    Weapon().projectileCount = 3;
    // The three shots of a volley leave 0.2 seconds apart, at 0, 0.2 and 0.4, so half a second
    // after the first is enough to hear them all.
    Weapon().atkSpeedDivider = 0.2f;
    const auto shots = [] { return AudioMixer::TimesPlayed("sound/spy_gun"); };
    Fire();
    Play(1.5f);  // past the volley under way
    int count = shots();
    ASSERT_TRUE(PlayUntil([&] { return shots() > count; }));
    Play(0.5f);
    // The count was taken before the volley began, so the shot that ended the wait is one of the
    // three.
    EXPECT_EQ(shots(), count += 3);

    Game().onPause = true;
    // Longer than the cooldown of 2, so a timer that ran on during the pause would fire as soon as
    // it ended.
    Play(5);
    Game().onPause = false;
    // Apart from the pause, 2.55 seconds have now passed since the volley began, and after the
    // next step 2.75. The new volley falls between them, in keeping with three gaps of 0.2 and the
    // cooldown of 2, and only its first shot has been heard.
    Play(2.05f);
    EXPECT_EQ(shots(), count);
    Play(0.2f);
    EXPECT_EQ(shots(), count + 1);
}

TEST_F(WeaponTest, CooldownBonusesStopAtTheFloorAndCanBeTakenBack) {
    StartWith("biker_bat");
    const float base = Manager().GetWeaponCd();
    Actions::AddWeaponCdBonus(2);
    EXPECT_EQ(Manager().GetWeaponCd(), Info("biker_bat")->minimalCd);
    // The bonus is kept in full and only the resulting cooldown stops at the floor. Were the sum
    // itself cut off, taking 2 back would leave a penalty, and the passive value of 50 would not
    // give exactly half the base.
    Actions::AddWeaponCdBonus(-2);
    Hero().playerDetail->SetPassiveValue(GlobalEnum::PlayerSkill::EggTimer, 50);
    EXPECT_FLOAT_EQ(Manager().GetWeaponCd(), base / 2);
}

TEST_F(WeaponTest, TwoQuickChangesLeaveOnlyTheLastWeapon) {
    StartWith("biker_bat");
    Manager().AddWeapon(Info("whip"));
    // Two frames later the second change follows hard on the first. A single child at the end
    // shows that neither the old weapon nor the whip was left behind.
    PlayFrames(2);
    Manager().AddWeapon(Info("spy_gun"));
    Play(1);
    EXPECT_EQ(Manager().WeaponsObjectController()->ChildCount(), 1);
    EXPECT_EQ(Weapon().GetType().name, "SpyGunWeapon");
}

TEST_F(WeaponTest, AHeldWeaponThatCanEvolveOutlastsAChangeOfWeapon) {
    StartWith("shuriken");
    Manager().AddWeapon(Info("whip"));
    Play(1);
    EXPECT_EQ(Weapon().GetType().name, "WhipWeapon");
}

TEST_F(WeaponTest, ARingOfBallsComesBackToTheWalkingHero) {
    StartWith("soccer_ball");
    Hero().playerMovement->movementVector = {0, 1};
    Weapon().weaponAttackCount = 3;
    Weapon().Attack();
    std::vector<int> angles;
    for (const auto& ball : FindAll<PlayerHarmingObject>()) angles.push_back(RoundToInt(ball->direction.Angle()));
    std::ranges::sort(angles);
    // Three balls leave 120 degrees apart, the first along the hero's upward heading of 90. The
    // others, at 210 and 330, read as -150 and -30. They are sorted so that the order in which
    // they are found does not matter.
    EXPECT_EQ(angles, std::vector({-150, -30, 90}));

    // The hero walks off to the right, so balls that returned to the spot they left from would
    // miss him and still be there.
    HoldStick({1, 0});
    Play(2);
    EXPECT_TRUE(FindAll<PlayerHarmingObject>().empty());
}

// The ring leaves from the hero's middle, and would hide the hero for as long as it takes to spread.
TEST_F(WeaponTest, TheEvolvedFlameRingSpreadsUnderTheHero) {
    StartWith("flamethrower");
    Dummy({3, 0});
    Evolve();
    Fire();
    const int hero = Hero().playerMovement->playerSprite->Get<SpriteRenderer>()->order;
    int drawn = 0;
    // Four seconds, looked at frame by frame, because a ball may live only briefly. The count of
    // pictures proves that the loop really saw some.
    for (int frame = 0; frame < 240; ++frame) {
        Play(1.f / 60);
        for (const auto& ball : FindAll<FlamethrowerFireballProjectile>()) {
            for (const auto& picture : ball->object->GetAllInChildren<SpriteRenderer>()) {
                EXPECT_LT(picture->order, hero);
                ++drawn;
            }
            for (const auto& trail : ball->object->GetAllInChildren<Particles>()) EXPECT_LT(trail->order, hero);
        }
    }
    EXPECT_GT(drawn, 0);
}

TEST_F(WeaponTest, ABurnTicksSeventeenTimesAndASecondHitDoesNotLengthenIt) {
    StartWith("flamethrower");
    const auto dummy = Dummy({3, 0});
    Weapon().ApplyingDoT(dummy);
    Play(2);
    // The second hit comes while the first burn still runs. The whole burn stays at 17 ticks of
    // 1.5, or 25.5, where a restarted or doubled one would take more.
    Weapon().ApplyingDoT(dummy);
    Play(6);
    EXPECT_NEAR(Lost(dummy), 17 * 1.5f, 0.01f);

    // Less than one tick of 1.5, so the next tick kills. The burn must end with its body and the
    // kill count once.
    dummy->enemyStats.healthPoint = 1;
    Weapon().ApplyingDoT(dummy);
    Play(0.9f);
    EXPECT_FALSE(dummy->object->Get<DamageOverTime>()->isEffectActive);
    EXPECT_EQ(Display().GetCurrKill(), 1);
}

// A body that dies just before a pause goes back to its pool while the run stands still, before its burn ticks again.
TEST_F(WeaponTest, ABurnDoesNotFollowItsBodyIntoTheNextLife) {
    StartWith("flamethrower");
    const auto burning = Dummy({3, 0});
    Weapon().ApplyingDoT(burning);
    Play(0.1f);
    burning->EnemyDeath();
    Game().onPause = true;
    ASSERT_TRUE(PlayUntil([&] { return !burning->object->IsActive(); }));
    Game().onPause = false;

    const auto fresh = Dummy({3, 0});
    // The pool must hand back the very same body, or the check below would prove nothing about a
    // burn carried over.
    ASSERT_EQ(fresh->object, burning->object);
    Play(2);
    EXPECT_EQ(Lost(fresh), 0);
}

TEST_F(WeaponTest, ThePulseSlowsAtOnceAndHurtsASecondLaterButNotTheDead) {
    StartWith("deepsea_pearl");
    const auto pulse = Manager().CurrentWeapon()->FindChild("Pulse");
    // Waits until the pulse has shrunk to nothing, so that the dummies meet a ring from its
    // beginning and not one already half spread.
    ASSERT_TRUE(PlayUntil([&] { return pulse->Scale().x == 0; }));
    const auto lives = Dummy({3.6f, 0}), dies = Dummy({-3.6f, 0});
    ASSERT_TRUE(PlayUntil([&] { return lives->onSlownes && dies->onSlownes; }));
    // Dies after being slowed but before the damage is due, so the pulse has to check again when
    // it strikes.
    dies->EnemyDeath();
    // No harm is done 0.8 seconds after the slowing, and at 1.1 it has landed, which puts the blow
    // about a second behind the touch.
    Play(0.8f);
    EXPECT_EQ(Lost(lives), 0);
    Play(0.3f);
    EXPECT_EQ(Lost(lives), 100);
    EXPECT_EQ(Display().GetPlayerDMGCount(), 100);
    EXPECT_EQ(Display().GetCurrKill(), 1);
}

// The enemy ignores a hit in a pause, so the pulse must not show or count one.
TEST_F(WeaponTest, APulseHitThatFallsInAPauseShowsNoNumber) {
    StartWith("deepsea_pearl");
    const auto pulse = Manager().CurrentWeapon()->FindChild("Pulse");
    ASSERT_TRUE(PlayUntil([&] { return pulse->Scale().x == 0; }));
    const auto slowed = Dummy({3.6f, 0});
    ASSERT_TRUE(PlayUntil([&] { return slowed->onSlownes; }));
    Game().onPause = true;
    // Longer than the second between slowing and harm, so the blow would fall due within the
    // pause. The frame played afterwards would bring out one that had merely been put off.
    Play(1.2f);
    Game().onPause = false;
    PlayFrames();
    EXPECT_EQ(Lost(slowed), 0);
    EXPECT_EQ(Display().GetPlayerDMGCount(), 0);
}

}  // namespace
