#include "run/world/scenery.h"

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
