#include "run/world/scenery.h"

#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/pickups/pickable.h"
#include "engine/data/assets.h"
#include "engine/render/sprite_renderer.h"
#include "support/run_test.h"

namespace {

class SceneryTest : public RunTest {
protected:
    static Ref<Object> Place(std::string_view name, Vec2 at) { return Instantiate(Assets::Template(name), {at, 0}); }
    static int OrderOf(Ref<Object> object) { return object->Get<SpriteRenderer>()->order; }
    // The pots of the ground may stand behind one, and turn it see-through for a while.
    static int RestingOrderOf(Ref<Object> obstacle) { return obstacle->Get<EnvirontmentPositionZ>()->RestingOrder(); }
};

// The boss's fences rise across the lane, around a lane of its own twenty units high.
TEST_F(SceneryTest, WhatStandsBelowAFenceIsDrawnOverItAndWhatStandsAboveUnder) {
    StartQuietRun(kVerticalStage);
    const Ref<Object> arena = Place("combat/arena/vertical", {0, 30});
    const int lower = OrderOf(FindObject("Lower")), upper = OrderOf(FindObject("Upper"));
    const int hero = Hero().object->GetInChildren<SpriteRenderer>()->order;
    ASSERT_GT(lower, hero);
    ASSERT_LT(upper, hero);
    struct Case {
        Vec2 at;
        bool overFence, overHero;
    };
    const Case cases[] = {
        {{0, 18.6}, true, true},      // beyond the lower fence, its top over the rail
        {{0, 26}, false, false},      // inside, clear of both
        {{0, 38.4}, true, false},     // inside, its top over the upper fence
        {{0, 41}, false, false},      // beyond the upper fence
        {{0, 12}, false, false},      // far below the lower fence
        {{2.5, 20.5}, false, false},  // on the lower fence, its foot above it
    };
    std::vector<Ref<Object>> obstacles;
    for (const Case& each : cases) obstacles.push_back(Place("run/scenery/obstacle", each.at));
    PlayFrames();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int order = RestingOrderOf(obstacles[i]);
        const Vec2 at = cases[i].at;
        EXPECT_EQ(order > (at.y < 20 ? lower : upper), cases[i].overFence) << at.x << ", " << at.y;
        EXPECT_EQ(order > hero, cases[i].overHero) << at.x << ", " << at.y;
    }

    arena->Destroy();  // at the end of the frame
    PlayFrames(2);
    for (const Ref<Object> obstacle : obstacles) EXPECT_EQ(RestingOrderOf(obstacle), 0);
}

// Posts every two thirds of a unit, and the spiked rail that a square arena turns upright.
TEST_F(SceneryTest, AFenceThatRunsUpTheScreenIsDrawnUnderWhatStandsBesideIt) {
    StartQuietRun(kOpenStage);
    Place("run/fences/posts", {30, 20});  // down to y = -20
    Instantiate(Assets::Template("run/fences/rail"), Vec3{-30, -20, 0}, 90);
    struct Case {
        Vec2 at;
        bool overFence;
    };
    const Case cases[] = {
        {{31.2, 0}, true},     // beside the posts, beyond them
        {{29, -12}, true},     // beside the posts, inside
        {{31.2, 21}, false},   // above the top post
        {{34, 0}, false},      // clear of the posts
        {{-30.5, 0}, true},    // beside the upright rail
        {{-30.5, 21}, false},  // above its end
    };
    std::vector<Ref<Object>> obstacles;
    for (const Case& each : cases) obstacles.push_back(Place("run/scenery/obstacle", each.at));
    PlayFrames();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(RestingOrderOf(obstacles[i]) > 1, cases[i].overFence) << cases[i].at.x << ", " << cases[i].at.y;
    }
}

// Below the arena's lower fence, a tree raised over the fence is still drawn under what walks in front of it.
TEST_F(SceneryTest, WhatWalksInFrontOfAFenceAndOfTheSceneryBelowItIsDrawnOverBoth) {
    StartQuietRun(kVerticalStage);
    Place("combat/arena/vertical", {0, 30});
    const int fence = OrderOf(FindObject("Lower"));
    const Ref<Object> tree = Place("run/scenery/obstacle", {0, 18.6});
    const Ref<Enemy> enemy = Find<EnemiesManager>()->SpawnEnemy(Assets::Load<EnemyData>("combat/enemies/basic_tadpole"),
                                                                false, false, false);
    const Ref<Object> gem = Assets::Template("combat/pickups/exp_point1")->Get<Pickable>()->Spawn({-3, 17.2, 0});
    const Ref<SpriteRenderer> body = enemy->sprite, heroBody = Hero().object->GetInChildren<SpriteRenderer>();
    const auto gemOrder = [&] { return gem->GetInChildren<SpriteRenderer>()->order; };
    const int ownGem = gemOrder(), ownHero = heroBody->order;

    enemy->object->SetPosition({0.3, 17.9});
    Game().playerTransform->SetPosition({2, 18, 0});
    PlayFrames();
    ASSERT_GT(OrderOf(tree), fence);
    for (const int order : {body->order, heroBody->order, gemOrder()}) EXPECT_GT(order, OrderOf(tree));
    EXPECT_GT(heroBody->order, body->order);  // the hero still over the crowd

    enemy->object->SetPosition({0.3, 23});  // inside the arena, behind the fence
    Game().playerTransform->SetPosition({2, 25, 0});
    PlayFrames(2);
    EXPECT_LT(body->order, fence);
    EXPECT_EQ(heroBody->order, ownHero);
    EXPECT_EQ(gemOrder(), ownGem + FenceLine::kInFront);

    // Lifted, and behind a tree that stands clear of the fence, it is hidden by that tree.
    const Ref<Object> lowTree = Place("run/scenery/obstacle", {5, 15.5});
    enemy->object->SetPosition({5, 17.5});
    Game().playerTransform->SetPosition({5, 10, 0});
    PlayFrames(3);
    ASSERT_GT(body->order, fence);
    EXPECT_GT(OrderOf(lowTree), body->order);
}

TEST_F(SceneryTest, AnObstacleThatHidSomethingGoesBackInFrontOfTheFence) {
    StartQuietRun(kOpenStage);
    Place("run/fences/rail", {-20, 3});
    const Ref<Object> obstacle = Place("run/scenery/obstacle", {4, 0.5});
    PlayFrames();
    const int resting = OrderOf(obstacle);
    ASSERT_GT(resting, 1);

    Game().playerTransform->SetPosition({4, 2.5, 0});
    PlayFrames(3);
    EXPECT_GT(OrderOf(obstacle), Hero().object->GetInChildren<SpriteRenderer>()->order);
    Game().playerTransform->SetPosition({-4, -4, 0});
    PlayFrames(3);
    EXPECT_EQ(OrderOf(obstacle), resting);
}

}  // namespace
