#include "skills/spawners/target_search.h"

#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy.h"
#include "skills/skill_test.h"

namespace {

class TargetSearchTest : public SkillTest {
protected:
    void SetUp() override { StartQuietRun(); }

    static Ref<Enemy> EnemyAt(Vec2 place) {
        const Ref<Enemy> enemy = Find<EnemiesManager>()->SpawnEnemy(
            Assets::Load<EnemyData>("combat/enemies/basic_tadpole"), false, false, false);
        enemy->object->SetPosition(place);
        return enemy;
    }
};

// Nearest first and each once; a corpse, an enemy switched off and one out of reach are never handed out.
TEST_F(TargetSearchTest, HandsOutTheLivingInReachNearestFirstAndEachOnce) {
    const Vec2 hero = Hero().object->Position().XY();
    const Ref<Enemy> corpse = EnemyAt(hero + Vec2(1, 0));
    const Ref<Enemy> off = EnemyAt(hero + Vec2(0, 1.5f));
    const Ref<Enemy> near = EnemyAt(hero + Vec2(-2, 0));
    const Ref<Enemy> far = EnemyAt(hero + Vec2(0, -3));
    const Ref<Enemy> outOfReach = EnemyAt(hero + Vec2(40, 0));

    TargetSearch search;
    ASSERT_TRUE(search.Refill());
    corpse->isDeath = true;
    off->object->SetActive(false);
    EXPECT_EQ(search.FindNearTarget(hero), near->object);
    EXPECT_EQ(search.FindNearTarget(hero), far->object);
    EXPECT_FALSE(search.FindNearTarget(hero));  // only the one out of reach is left
    outOfReach->isDeath = true;
    corpse->isDeath = false;
    EXPECT_EQ(search.FindNearTarget(hero), corpse->object);  // with none left, it fills up again
}

}  // namespace
