/*
 * Plays enemies in a running field and checks their damage, deaths, counts, drops and attacks.
 * Most tests start the field, place an enemy, let game time pass with Play, PlayFrames or
 * PlayUntil, and then compare the hero, the spawner's lists and its counter. Where movement would
 * disturb a measurement, the enemy's speed is set to 0. The spawner's counter leaves out summons
 * and bosses, so several expected counts are lower than the number of enemies in the field.
 */
#include "combat/enemies/drop_on_destroy.h"
#include "combat/enemies/kinds/bosses.h"
#include "combat/enemies/kinds/fighters.h"
#include "combat/field_test.h"
#include "combat/pickups/chest_tracking.h"
#include "combat/pickups/pickable_chest.h"
#include "combat/pickups/simple_pickups.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "run/stage/stage_time.h"
#include "stages/challenge/challenge_mode_effect_data.h"

using GlobalEnum::EnemiesType;

namespace {

using EnemyTest = FieldTest;

TEST_F(EnemyTest, EveryKindHurtsTheHeroDiesOnceAndGoesBackToItsPool) {
    StartField();
    for (const auto name : EnumValues<GlobalEnum::EnemyName>()) {
        SCOPED_TRACE(NameOf(name));
        // One field serves all the kinds, so each round puts the hero back and restores health.
        // Health and kills are then read afresh and compared as differences.
        Hero().object->SetPosition({});
        Hero().AddPlayerHP(100);
        const float health = Health(), kills = Kills();
        const Ref<Enemy> enemy = Place(NameOf(name), {6, 0});
        EXPECT_EQ(Kind(NameOf(name))->enemyName, name);
        EXPECT_EQ(enemy->isElite, enemy->object->Get<DropOnDestroy>()->enemiesType == EnemiesType::Elit);

        // This kind keeps away from the hero, so it is judged by its retreat: from 2 away it must
        // be more than 4 away after two seconds.
        if (enemy.As<Trotter>()) {
            enemy->object->SetPosition(HeroPlace() + Vec2(2, 0));  // within the distance that it keeps
            Play(2);
            EXPECT_GT(Distance(enemy->Position(), HeroPlace()), 4);
        } else {
            EXPECT_TRUE(PlayUntil([health] { return Health() < health; }, 20));
        }
        // Without drops, which would open panels.
        for (const Ref<Enemy> summon : std::vector(Spawner().specialSummonEnemy)) summon->DisableEnemyOnBossEvent();
        // The death is triggered twice on purpose; the kill count may rise by one only.
        enemy->EnemyDeath();
        Kill(enemy);
        EXPECT_EQ(Kills(), kills + 1);
        EXPECT_EQ(Spawner().currentEnemyOnWorld, 0);
        Play(1.6f);
        EXPECT_FALSE(enemy->object->IsActive());
        // Hazards can outlast their owner and would hurt the hero in the next kind's round.
        for (const Ref<HarmingObject> hazard : FindAll<HarmingObject>()) hazard->DisableTime();
    }
}

TEST_F(EnemyTest, DropsFallBesideTheEnemyAsOftenAsItsClassSays) {
    StartField();
    const auto gems = [] { return static_cast<long>(FindAll<PickableExp>().size()); };
    const Ref<Enemy> common = Place("basic_tadpole", {0, 30});
    // Keeps the enemy in place, so that the drops can be measured from one point.
    common->enemyStats.speed = 0;
    const Vec2 place = common->Position();
    for (int death = 0; death < 400; ++death) common->object->Get<DropOnDestroy>()->CheckDrop();
    // A chance of 0.39 over 400 rolls gives 156 on average. The margin of 40 is about four
    // standard deviations, so chance alone hardly fails it.
    EXPECT_NEAR(gems(), 0.39 * 400, 40);
    for (const Ref<PickableExp> gem : FindAll<PickableExp>()) {
        const Vec2 offset = gem->object->Position().XY() - place;
        // Each axis allows two offsets, which leaves four possible places, from (-1, -1) to (0,
        // 0).
        EXPECT_TRUE((offset.x == -1 || offset.x == 0) && (offset.y == -1 || offset.y == 0))
            << offset.x << " " << offset.y;
    }

    const long before = gems();
    const Ref<Enemy> elite = Place("big_zombie", {30, 0});
    // An elite leaves a chest in place of gems, so the number of gems must not move.
    elite->object->Get<DropOnDestroy>()->CheckDrop();
    EXPECT_EQ(FindAll<PickableChest>().size(), 1u);
    EXPECT_EQ(gems(), before);

    const PlayerCurrency& loot = *Hero().playerCurrency;
    Place("thief_tadpole", {-30, 0})->object->Get<DropOnDestroy>()->CheckDrop();
    // The sum is checked because any one of the five kinds of loot will do.
    EXPECT_GT(loot.playerCoin + loot.diamondAmount + loot.WpnAmount() + loot.ArmAmount() + loot.AccAmount(), 0);
}

TEST(EnemyStatsTest, ScalesByLevelAndByAnExtraMultiplierThatIsNotZero) {
    // Health grows by 1.03 to the tenth power, from 100 to 134.39, and damage by 1.06 to the
    // tenth, from 10 to 17.91. An extra of 2.5 multiplies both again, to 335.98 and 44.77, while 0
    // means no extra and must not wipe out the stats.
    for (const auto [extra, health, damage] : {std::array{0.f, 134.39f, 17.91f}, std::array{2.5f, 335.98f, 44.77f}}) {
        EnemyStats stats{.baseHp = 100, .damage = 10};
        stats.ApplyMultiplier(1.03f, 1.06f, 10, extra);
        EXPECT_NEAR(stats.healthPoint, health, 0.01f);
        EXPECT_NEAR(stats.damage, damage, 0.01f);
    }
}

TEST_F(EnemyTest, ProtectionAndShieldsSwallowWholeHitsAndLessThanOneHealthIsDead) {
    StartField();
    const Ref<Enemy> crab = Place("advanced_hermit_crab", {6, 0});
    const float full = crab->enemyStats.healthPoint;
    crab->TakeDamage(1000);
    EXPECT_EQ(crab->enemyStats.shield, 2);
    Play(0.6f);
    // These two hits have to use up the shield without touching the health, since the hit after
    // them must get through.
    crab->TakeDamage(1000);
    crab->TakeDamage(1000);
    EXPECT_EQ(crab->enemyStats.healthPoint, full);
    // Leaves 1.5 health, which is alive. The next 0.6 leaves 0.9, which is above zero but below
    // one and already counts as dead.
    crab->TakeDamage(full - 1.5f);
    EXPECT_FALSE(crab->isDeath);
    crab->TakeDamage(0.6f);
    EXPECT_TRUE(crab->isDeath);
}

TEST_F(EnemyTest, HurriesFromAfarAndIsSlowedOnlyOnceAtATime) {
    StartField();
    const Ref<Enemy> enemy = Place("basic_tadpole", {9, 0});
    const float speed = enemy->enemyStats.speed;
    Play(0.1f);
    // At this distance the enemy moves at 3.5 times its own speed. The half second that follows
    // brings it near enough for the hurry to end before the slowing is measured.
    EXPECT_NEAR(enemy->rgbd2d->velocity.Length(), 3.5f * speed, 0.01f);
    Play(0.5f);
    enemy->TakeSlownes(30);
    // The second slowing must change nothing: 30 percent once gives 0.7 of the speed, twice would
    // give 0.49.
    enemy->TakeSlownes(30);
    // Cooled, not painted over: the light parts of its drawing stay light.
    const Color tint = enemy->sprite->color;
    EXPECT_GT(tint.b, tint.r);
    EXPECT_GE(std::min(tint.r, tint.g), 0.6f);
    Play(0.9f);
    EXPECT_NEAR(enemy->rgbd2d->velocity.Length(), 0.7f * speed, 0.01f);
    // The slowing still holds 0.9 seconds after the hit and must be over at 1.1, with the exact
    // old speed back.
    Play(0.2f);
    EXPECT_EQ(enemy->enemyStats.speed, speed);
}

TEST_F(EnemyTest, TheTimerSpawnsUpToTheCapAndAChallengeBuffStrengthens) {
    StartField();
    Game().isChallengeMode = true;
    const ChallengeModeEffectData buff{.SpeedPercentage = 50};
    Spawner().SetChallengeMode(MakeShared<ChallengeModeEffectData>(buff), GlobalEnum::ChallengeModeAspect::Buff);
    Spawner().enemyOnWorldCap = 10;
    Spawner().AddCommonEnemy(Kind("basic_snail"), 5);
    Play(8);
    EXPECT_EQ(Spawner().currentEnemyOnWorld, 10);

    const Ref<Enemy> first = Spawner().activeEnemyOnField.front();
    // A buff of 50 percent makes the speed one and a half times that of the kind's own data.
    EXPECT_FLOAT_EQ(first->enemyStats.speed, Kind("basic_snail")->stats.speed * 1.5f);
    first->EnemyDeath();
    PlayFrames();
    // The cap is tested before a batch, not for each enemy. One death brings the count from 10 to
    // 9, which is below the cap, so a whole batch of 5 follows and makes 14.
    EXPECT_EQ(Spawner().currentEnemyOnWorld, 14);
}

TEST_F(EnemyTest, ClearingCountsEachEnemyOutOnceAndSparesElites) {
    StartField();
    // The elite stands as far out as the common enemy opposite, so distance is not what spares it.
    const Ref<Enemy> elite = Place("big_zombie", {-4, 0});
    Place("basic_tadpole", {4, 0});
    Place("thief_tadpole", {0, -3});
    Spawner().Summon(*Kind("basic_tadpole"), {0, 4});
    // Stands in for a revive, which clears the enemies around the hero.
    Game().disableEnemyOnReviveRadius->SetActive(true);
    Play(0.2f);
    // Three enemies were counted and the summon was not. Removing the two that are not elite
    // leaves 1; taking the summon off as well would give 0.
    EXPECT_EQ(Spawner().currentEnemyOnWorld, 1);
    EXPECT_TRUE(Spawner().specialSummonEnemy.empty());
    EXPECT_TRUE(Spawner().trackLayer->pickableChests.empty());

    SendBoss("general_shrimp");
    Play(0.1f);
    EXPECT_TRUE(Spawner().borderActive);
    // The boss's arrival clears the field too. The elite is still the one enemy counted, because
    // the boss is not.
    EXPECT_EQ(Spawner().currentEnemyOnWorld, 1);
    EXPECT_FALSE(elite->isDeath);
    // Enemies that are cleared away are not kills.
    EXPECT_EQ(Kills(), 0);
}

TEST_F(EnemyTest, ABossArrivesInItsArenaAndTakesItsSummonsWithIt) {
    StartField();
    // Set by hand, as there is no boss event here to do it. The boss's death must clear it again.
    Find<StageTime>()->isEventTime = true;
    const Ref<Enemy> boss = SendBoss("king_tadpole");
    const Vec2 arrival = boss->Position();
    Play(1.9f);
    // For its first 1.9 seconds the boss must not move at all.
    EXPECT_EQ(boss->Position(), arrival);
    ASSERT_TRUE(PlayUntil([] { return !Spawner().specialSummonEnemy.empty(); }));
    EXPECT_EQ(Spawner().currentEnemyOnWorld, 0);
    // A copy of the reference, to see later that the object itself is gone: a reference to a
    // destroyed object tests false.
    const Ref<Object> border = Spawner().tmpBorder;
    ASSERT_TRUE(border);

    boss->EnemyDeath();
    EXPECT_EQ(Kills(), 9);
    EXPECT_TRUE(Spawner().specialSummonEnemy.empty());
    EXPECT_FALSE(Find<StageTime>()->isEventTime);
    Play(1.2f);
    EXPECT_FALSE(border);

    // The pool hands out the same object again, so the boss flag must have been reset, or an
    // ordinary enemy would count as a boss.
    EXPECT_EQ(Place("king_tadpole", {5, 0}), boss);
    EXPECT_FALSE(boss->isBoss);
}

TEST_F(EnemyTest, ABossDropsAChestUnlessItIsTheLastWhoseCorpseStaysAndIsHarmless) {
    StartRun(kSquareStage, {"08:00 checkpoint", "09:00 win"});
    // The second argument marks the last boss of the stage.
    const Ref<Enemy> last = SendBoss("scary_monster", true);
    Kill(last);
    // Well beyond the 1.6 seconds after which an ordinary enemy has gone back to its pool.
    Play(5);
    EXPECT_TRUE(last->object->IsActive());
    EXPECT_FALSE(Spawner().tmpBorder);
    EXPECT_FALSE(Find<PickableChest>());
    EXPECT_FALSE(Find<HarmingObject>());

    // Comes second, because its chest would spoil the check above that there is none.
    Kill(SendBoss("general_shrimp"));
    EXPECT_TRUE(Find<PickableChest>());
}

TEST_F(EnemyTest, ADashStopsForAPause) {
    StartField();
    const Ref<Enemy> shrimp = Place("general_shrimp", {0, 7});
    ASSERT_TRUE(PlayUntil([shrimp] { return shrimp.As<GeneralShrimp>()->attackPattern.isDashing; }));
    Game().onPause = true;
    // Two frames let the pause take effect before the place is noted; after that the enemy may not
    // move at all.
    PlayFrames(2);
    const Vec2 place = shrimp->Position();
    Play(2);
    EXPECT_EQ(shrimp->Position(), place);
}

TEST_F(EnemyTest, HazardsDoNoHarmDuringAPauseThoughBulletsFlyOn) {
    StartField();
    const Ref<Enemy> owner = Place("basic_snail", {7, 0});
    const auto hazard = [](const std::string& name) {
        return Assets::Template("combat/hazards/" + name)->Get<HarmingObject>();
    };
    const float health = Health();
    Game().onPause = true;
    // The mist lies on the hero from the start, so only the pause can keep it from doing harm.
    hazard("toxic_mist")->Spawn(*owner, HeroPlace());
    const Ref<HarmingObject> bullet = hazard("red")->Spawn(*owner, HeroPlace() + Vec2(-2, 0));
    // From 2 to the left at a speed of 4, the bullet is about 2 to the right after a second. It
    // has crossed the hero on the way, without harm.
    bullet->rb->velocity = {4, 0};
    Play(1);
    EXPECT_EQ(Health(), health);
    EXPECT_GT(bullet->object->Position().x, HeroPlace().x + 1);

    Game().onPause = false;
    Play(0.1f);
    // The mist hurts as soon as the pause ends, which shows that it was within reach all the time.
    EXPECT_LT(Health(), health);
}

TEST_F(EnemyTest, ARocketEndedEarlyTakesItsMarkerAlong) {
    StartField();
    Place("boss_krabot", {0, 7});
    // Waits for the fall, the phase in which the rocket has its marker on the ground.
    ASSERT_TRUE(PlayUntil([] { return Find<KrabotRocket>() && Find<KrabotRocket>()->isFalling; }));
    const Ref<KrabotRocket> rocket = Find<KrabotRocket>();
    const Ref<Object> marker = rocket->tmpIndicator;
    rocket->DisableTime();
    PlayFrames();
    EXPECT_FALSE(marker);
    EXPECT_FALSE(rocket->isFalling);
}

TEST_F(EnemyTest, TheGoonJumpsOnTheHeroOnceItIsNearlyBeaten) {
    StartField();
    const Ref<Enemy> goon = Place("zombie_goon", {0, 30});
    // With no speed of its own and starting far off, the goon can reach the hero by its jump
    // alone.
    goon->enemyStats.speed = 0;
    // Sets the health directly, at 0.29 of the base value, which is low enough to set off the
    // jump.
    goon->enemyStats.healthPoint = 0.29f * goon->enemyStats.baseHp;
    const float health = Health();
    ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(Find<Earthquake>()); }));
    Play(0.5f);
    // The quake is there for half a second before it may hurt anyone.
    EXPECT_EQ(Health(), health);
    EXPECT_TRUE(PlayUntil([this] { return Logged("BOTTOMREACH"); }));
    // The log line marks the landing, which must be about 2 above the hero.
    EXPECT_NEAR(goon->Position().y, HeroPlace().y + 2, 0.5f);
}

// The shapes and limits of the ranged attacks, on the enemies that use them.
TEST_F(EnemyTest, RingsRocketsStrikesAndSummonsKeepTheirShapesAndLimits) {
    StartField();
    // Leaves out objects that are switched off, such as those waiting in a pool, so that just the
    // live shots are counted.
    const auto active = []<class T>(std::vector<Ref<T>> all) {
        std::erase_if(all, [](const Ref<T>& one) { return !one->object->IsActive(); });
        return all;
    };
    const auto still = [](const std::string& name, Vec2 offset) {
        const Ref<Enemy> enemy = Place(name, offset);
        enemy->enemyStats.speed = 0;
        return enemy;
    };
    // Each part on its own, with a hero that lives through them all.
    const auto clear = [this](Ref<Enemy> enemy) {
        enemy->EnemyDeath();
        for (const Ref<HarmingObject> hazard : FindAll<HarmingObject>()) hazard->DisableTime();
        PlayFrames();
    };

    // An even ring of eight on the first frame, the first to the right.
    const Ref<Enemy> ring = still("advanced_sharknado", {0, 30});
    PlayFrames();
    std::vector<float> angles;
    for (const Ref<Projectiles> shot : active(FindAll<Projectiles>())) {
        // Turns negative angles into positive ones, so -45 becomes 315 and the sorted list runs
        // from 0 to 315 in steps of 45.
        angles.push_back(std::fmod(shot->rb->velocity.Angle() + 360, 360));
    }
    std::ranges::sort(angles);
    ASSERT_EQ(angles.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(angles[i], 45 * i, 0.1f);
    clear(ring);

    // One rocket from each muzzle, turning a second after one another.
    const Ref<Enemy> krabot = still("boss_krabot", {30, 0});
    PlayFrames();
    std::vector<float> falls;
    for (const Ref<KrabotRocket> rocket : active(FindAll<KrabotRocket>())) falls.push_back(rocket->timeToFall);
    std::ranges::sort(falls);
    ASSERT_EQ(falls.size(), 3u);
    // The three fall times are 1.5, 2.5 and 3.5. They are sorted first, since the order of the
    // search result is not part of the check.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(falls[i], 1.5f + i, 0.05f);
    clear(krabot);

    // Six strikes at two thirds of the radius around the hero, one of them straight above.
    const Ref<Enemy> chief = still("tribe_chief", {-30, 0});
    LightningStrikeAttack& lightning = chief.As<TribeChief>()->lightningStrikeAttack;
    // Started by hand, so there is no waiting for the chief's own timing.
    lightning.StartAttack(*chief);
    const auto strikes = active(FindAll<LightningStrike>());
    ASSERT_EQ(strikes.size(), 6u);
    const float radius = lightning.lightningRadius / 1.5f;
    for (const Ref<LightningStrike> strike : strikes) {
        EXPECT_NEAR(Distance(strike->object->Position().XY(), HeroPlace()), radius, 0.01f);
    }
    EXPECT_TRUE(std::ranges::any_of(strikes, [](const Ref<LightningStrike>& strike) {
        const Vec2 offset = strike->object->Position().XY() - HeroPlace();
        return std::abs(offset.x) < 0.01f && offset.y > 0;
    }));
    clear(chief);

    // Summoners share one list, and fill it only up to their own limit.
    for (int i = 0; i < 5; ++i) Spawner().Summon(*Kind("basic_tadpole"), {-40, 40});
    const Ref<Enemy> king = still("king_tadpole", {0, -30});
    const int limit = king.As<SummonerEnemy>()->attackPattern.maxSummon;
    // The five summons above already fill part of the shared list. With a limit of 5 or less the
    // king could add none, and the wait below would fail for the wrong reason.
    ASSERT_GT(limit, 5);
    ASSERT_TRUE(PlayUntil([] { return Spawner().specialSummonEnemy.size() > 5; }, 10));
    // Gives the king ample time to go over the limit. The five others count towards it, so the
    // king adds the limit less five.
    Play(11);
    EXPECT_EQ(Spawner().specialSummonEnemy.size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(Spawner().currentEnemyOnWorld, 1) << "summons are not counted";
}

TEST_F(EnemyTest, ASentryHoldsItsFireWhileTheHeroIsFifteenAway) {
    StartField();
    const Ref<Enemy> sentry = Place("basic_garden_eel", {15.2f, 0});
    sentry->enemyStats.speed = 0;
    const auto shots = [] {
        return std::ranges::count_if(FindAll<Projectiles>(), [](const auto& shot) { return shot->object->IsActive(); });
    };
    // Just outside the range the sentry must stay silent for the full 20 seconds. The same sentry
    // is then moved to 14.5, so that distance is the one thing that changes.
    EXPECT_FALSE(PlayUntil([&] { return shots() > 0; }, 20));
    sentry->object->SetPosition(HeroPlace() + Vec2(14.5f, 0));
    EXPECT_TRUE(PlayUntil([&] { return shots() > 0; }, 40));
}

TEST_F(EnemyTest, ABurstRestsThenShootsHalfASecondApart) {
    StartField();
    const Ref<Enemy> chief = Place("tribe_chief", {0, 30});
    chief->enemyStats.speed = 0;
    // A copy, so the settings below leave the chief's own attack alone. The loop advances it by
    // hand once a frame.
    SequenceShoot burst = chief.As<TribeChief>()->bulletAttackPattern;
    burst.projectileQty = 3;
    burst.fireCooldown = 1;
    std::vector<float> shots;
    int fired = 0;
    for (int frame = 1; frame <= 4.2f * 60; ++frame) {
        PlayFrames();
        burst.UpdateAttack(*chief);
        const int now = static_cast<int>(
            std::ranges::count_if(FindAll<Projectiles>(), [](const auto& shot) { return shot->object->IsActive(); }));
        // A shot is noted when the number of live projectiles rises. The stored number also
        // follows it down, so a shot that ends does not hide the next one.
        if (now > fired) shots.push_back(static_cast<float>(frame) / 60);
        fired = now;
    }
    ASSERT_EQ(shots.size(), 4u);
    // A rest of 1 second and a gap of a half put the first shot at 1.5, and the others of the
    // burst at 2 and 2.5. The next burst rests again and opens at 4; the loop stops at 4.2, before
    // its second shot at 4.5.
    const float expected[] = {1.5f, 2, 2.5f, 4};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shots[i], expected[i], 0.05f) << i;
}

}  // namespace
