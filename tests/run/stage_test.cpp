/*
 * Checks the stage around the hero: ground that follows him, fences, spawn points, the timeline,
 * bosses and the merging of orbs. The ground tests move the hero directly and look at the tiles
 * after each step, while the fence tests hold the stick, so that he walks against the obstacle.
 * The timeline tests set the stage clock themselves and count what appears frame by frame. Where
 * chance plays a part, it is fixed through a spawn point's probability or the random seed.
 */
#include <set>

#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/pickups/pickable.h"
#include "combat/pickups/simple_pickups.h"
#include "core/common/utility_tools.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "run/pools/pooler_manager.h"
#include "run/pools/spawn_manager.h"
#include "run/stage/stage_event_manager.h"
#include "run/stage/stage_time.h"
#include "run/stage/world_mode_data.h"
#include "run/world/fences.h"
#include "run/world/scenery.h"
#include "run/world/world_manager.h"
#include "stages/progress/map_mode_manager.h"
#include "support/run_test.h"

using GlobalEnum::PickableItem;
using GlobalEnum::StageEventType;

namespace {

class StageTest : public RunTest {
protected:
    // A tile reaches 20 units right and up from its position, so one at (20, 0) covers x from 20
    // to 40. Edges count as covered, which leaves no gap between neighbours.
    static bool GroundCovers(Vec2 point) {
        return std::ranges::any_of(Game().worldManager->tiles, [point](Ref<TerrainTile> tile) {
            const Vec2 inside = point - tile->object->Position().XY();
            return inside.x >= 0 && inside.x <= 20 && inside.y >= 0 && inside.y <= 20;
        });
    }
    // Ten tiles out, looking around at every step. A tile that moves must have been out of sight.
    void WalkAndCheckGround(Vec2 way) {
        // Half the side of the square that must have ground under its four corners, with the hero
        // in the middle.
        constexpr float kSight = 15;
        for (int step = 0; step < 100; ++step) {
            // Moves him without the stick, 2 units a step, so 100 steps make 200 units whatever
            // his speed.
            Game().playerTransform->Translate(way * 2);
            PlayFrames();
            const Vec2 hero = Game().playerTransform->Position().XY();
            for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
                ASSERT_TRUE(GroundCovers(hero + corner * kSight)) << hero.x << ", " << hero.y;
            }
            // Stages without these strips skip the check. Where they exist, the two must stay 40
            // apart through each move, or a gap or an overlap would show.
            if (const auto strips = Find<WorldHorizontalVertical>()) {
                ASSERT_FLOAT_EQ(Distance(strips->bg1->Position(), strips->bg2->Position()), 40);
                ASSERT_LE(Distance(strips->bg2->Position().XY(), hero), 36);
            }
        }
    }
};

TEST_F(StageTest, TheOpenWorldHasNoEdge) {
    StartQuietRun(kOpenStage);
    // Each walk starts where the last one ended. A way that is undone is therefore given twice:
    // the first brings the hero back and the second takes him 200 units out on the other side.
    for (const Vec2 way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{-1, 0}, Vec2{0, -1}, Vec2{0, -1}}) {
        WalkAndCheckGround(way);
    }
}

TEST_F(StageTest, TheRoadHasNoEndAndItsFenceHolds) {
    StartQuietRun(kHorizontalStage);
    for (const Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{-1, 0}}) WalkAndCheckGround(way);
    // The fence is tried 200 units from the start, so it must have come along with the hero.
    HoldStick({0, 1});
    Play(4);
    EXPECT_NEAR(Game().playerTransform->Position().y, 6, 1);
}

TEST_F(StageTest, TheLaneHasNoEndAndItsFenceHolds) {
    StartQuietRun(kVerticalStage);
    for (const Vec2 way : {Vec2{0, 1}, Vec2{0, -1}, Vec2{0, -1}}) WalkAndCheckGround(way);
    HoldStick({-1, 0});
    Play(4);
    EXPECT_NEAR(Game().playerTransform->Position().x, -5, 1);
}

TEST_F(StageTest, ATileBorderMovesOneColumnWhosePointsRollOnce) {
    StartQuietRun(kOpenStage);
    std::vector<Vec3> before;
    int points = 0;
    for (const Ref<TerrainTile> tile : Game().worldManager->tiles) {
        before.push_back(tile->object->Position());
        // Makes each point drop for certain, so that the number of new pickables equals the number
        // of rolls.
        for (const Ref<SpawnObject> point : tile->spawnObjects) point->probability = 1;
        points += std::ssize(tile->spawnObjects);
    }
    ASSERT_GT(points, 0);
    const auto lying = [] { return std::ssize(FindAll<Pickable>()); };
    const std::ptrdiff_t lyingBefore = lying();

    // Just over the border at x = 20 and still within the same row, so one column has to move and
    // no row. The hero now stands on the tiles from 20 to 40, and the next column ahead begins at
    // 40.
    Game().playerTransform->SetPosition({21, 5, 0});
    PlayFrames(2);
    int moved = 0, rolled = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Ref<TerrainTile> tile = Game().worldManager->tiles[i];
        if (tile->object->Position() == before[i]) continue;
        ++moved;
        rolled += std::ssize(tile->spawnObjects);
        EXPECT_FLOAT_EQ(tile->object->Position().x, 40) << "the column that left the view lands ahead";
    }
    EXPECT_EQ(moved, 3);
    // A point that rolled twice, or one on a tile that stayed, would make more pickables than the
    // moved tiles have points.
    EXPECT_EQ(lying() - lyingBefore, rolled);
}

TEST_F(StageTest, ASureSpawnPointDropsEvenOnTheHighestDraw) {
    StartQuietRun(kOpenStage);
    Ref<SpawnObject> point;
    for (const Ref<TerrainTile> tile : Game().worldManager->tiles) {
        if (!tile->spawnObjects.empty()) point = tile->spawnObjects.front();
    }
    ASSERT_TRUE(point);
    point->probability = 1;
    // Looks for a seed whose first draw is exactly 1, the upper end of the range. There a
    // comparison that asks for a draw below the probability would fail even a sure point.
    std::uint64_t seed = 0;
    while (RandomSource(seed).Float(0, 1) < 1) ++seed;  // one seed in about 16 million draws exactly 1
    const std::ptrdiff_t lyingBefore = std::ssize(FindAll<Pickable>());

    // Seeded right before the call, so that Spawn gets that very draw.
    Random::Seed(seed);
    point->Spawn();
    EXPECT_EQ(std::ssize(FindAll<Pickable>()) - lyingBefore, 1);
}

TEST_F(StageTest, TheLateArenasSpikesHurtAHeroWhoLeansOnThemAgainAfterEachBlink) {
    Boot();
    // The stage reached decides which of the two fences stands, so it is set after the boot has
    // made the manager and before the run starts.
    MapModeManager::instance->lastStage = 26;
    StartQuietRun(kSquareStage);
    const std::vector<Ref<Object>>& fences = Find<StageFenceController>()->fence;
    ASSERT_EQ(fences.size(), 2u);
    EXPECT_FALSE(fences[0]->IsActive());
    ASSERT_TRUE(fences[1]->IsActive());

    HoldStick({1, 0});
    int hurts = 0;
    float health = Hero().GetPlayerHP(0);
    for (int frame = 0; frame < 5 * 60; ++frame) {
        PlayFrames();
        // Counts the frames on which health fell. Two or more mean that the spikes hurt again
        // after the immunity, with the stick held all the while.
        if (Hero().GetPlayerHP(0) < health) ++hurts;
        health = Hero().GetPlayerHP(0);
    }
    EXPECT_GE(hurts, 2);
    EXPECT_LT(Game().playerTransform->Position().x, 10.5f) << "and they hold";
}

TEST_F(StageTest, EntriesOfOneTimeFireOnSuccessiveFramesOnceItIsPast) {
    StartRun(kOpenStage, {"00:30 spawn 1 basic_tadpole", "00:30 remove", "00:30 wave 3 basic_tadpole", "09:00 win"});
    Find<EnemiesManager>()->doubleElite = true;
    // The pause keeps the clock where the test puts it, yet the timeline goes on firing what is
    // due.
    Game().onPause = true;
    Game().stageTime->time = 30;
    PlayFrames(3);
    EXPECT_EQ(FindAll<Enemy>().size(), 0u);

    Game().stageTime->time = 30.01f;
    // One entry fires per frame. The spawn of 1 is doubled to 2, the removal leaves those two, the
    // wave adds its 3 undoubled to make 5, and the fourth frame has nothing left to fire.
    for (const std::size_t enemies : {2, 2, 5, 5}) {
        PlayFrames();
        EXPECT_EQ(FindAll<Enemy>().size(), enemies);
    }
    EXPECT_TRUE(Shows("INCOMING WAVE!"));
}

TEST_F(StageTest, ABossHoldsTheClockUntilItDies) {
    StartRun(kOpenStage, {"00:01 boss king_tadpole", "09:00 win"});
    WaitForText("INCOMING BOSS!");
    WaitFor([] { return Display().hpBarPanel->IsActive(); }, "the boss");
    // The clock has stood at the boss's entry through both waits, and moves on by the second
    // played after his death.
    EXPECT_NEAR(Game().stageTime->time, 1, 0.05);

    Find<EnemiesManager>()->BossDeath();
    Play(1);
    EXPECT_NEAR(Game().stageTime->time, 2, 0.1);
    EXPECT_TRUE(Display().eleminatedBoss.at(0)->IsActive());
}

TEST_F(StageTest, ManyOrbsMergeInTheFourthSecondOfAMinute) {
    StartQuietRun();
    // A kind merges when more than 20 of it lie there. The 21 of the first give 7 of the second,
    // three to one, and join the 20 that stay, which makes 27. The 25 of the third give 5 of the
    // fourth, five to one. The 27 are not merged again in the same pass.
    const std::map<PickableItem, int> laid{
        {PickableItem::EXP_Point1, 21}, {PickableItem::EXP_Point2, 20}, {PickableItem::EXP_Point3, 25}};
    for (const auto& [kind, count] : laid) {
        for (int i = 0; i < count; ++i) Find<PoolerManager>()->CallItem(kind)->SetPosition({10.f + i, 12, 0});
    }
    WaitFor([this] { return Logged("Merge EXP Check"); }, "the merge");

    std::map<PickableItem, int> lying;
    for (const Ref<PickableExp> orb : FindAll<PickableExp>()) ++lying[orb->GetPickableItem()];
    EXPECT_EQ(lying, (std::map<PickableItem, int>{{PickableItem::EXP_Point2, 27}, {PickableItem::EXP_Point4, 5}}));
}

TEST_F(EngineTest, ABadTimelineEntryIsRefused) {
    // In turn: no event, an unknown event, a time that is no time, a word too many, and a spawn
    // without its count.
    for (const char* line : {"00:10", "00:10 dance", "soon win", "00:10 win now", "00:10 spawn basic_tadpole"}) {
        EXPECT_ANY_THROW(StageEvent::FromText(line)) << line;
    }
}

}  // namespace
