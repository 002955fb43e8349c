// The rules that every authored stage keeps, and what the map's stages hold between them. See docs/content.md.
#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>
#include <set>

#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy_data.h"
#include "core/common/utility_tools.h"
#include "engine/data/assets.h"
#include "engine/data/enum.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "run/pools/pools.h"
#include "run/stage/world_mode_data.h"
#include "support/engine_test.h"

using GlobalEnum::StageEventType;
using GlobalEnum::WorldMode;

namespace {

// A stage together with the place it came from, since some rules depend on the file and not on the
// stage's own data.
struct AuthoredStage {
    std::string file;  // below data/, such as "stages/campaign"
    Shared<WorldModeData> stage;

    const std::vector<StageEvent>& Events() const { return stage->eventData->stageEvents; }
    // The events are searched as well as the path, so a tower stage is recognised even when it
    // lies in one of the other files.
    bool IsTower() const {
        return file.find("tower") != std::string::npos || std::ranges::any_of(Events(), [](const StageEvent& event) {
                   return event.eventType == StageEventType::TowerModeShowReward ||
                          event.eventType == StageEventType::TowerModeNextFloor;
               });
    }
    // A run of these is never resumed.
    bool MayNotResume() const {
        return !stage->trialCode.empty() || file.find("tutorial") != std::string::npos || IsTower();
    }
};

// The files of whole stages. The tower's floors are timelines that its lobby lays into its theme, so each is checked
// in that theme.
std::vector<AuthoredStage> AllStages() {
    // A failed assertion in the caller names the file and the stage, so each stage is kept with
    // its file.
    std::vector<AuthoredStage> stages;
    for (const char* file : {"stages/campaign", "stages/challenge", "stages/tutorial", "shop/trials"}) {
        for (Shared<WorldModeData>& stage : Assets::LoadAll<WorldModeData>(file)) {
            stages.push_back({file, std::move(stage)});
        }
    }
    const Shared<WorldModeData> theme = Assets::Load<WorldModeData>("stages/tower/theme_square");
    // The theme is checked with its own timeline too, before the floors replace it in copies.
    stages.push_back({"tower", theme});
    // Floors are numbered from 1 without gaps: the first number that fails to load ends the
    // search, so a floor behind a gap would not be checked.
    for (int floor = 1;; ++floor) {
        Shared<EventData> timeline;
        try {
            timeline = Assets::Load<EventData>("stages/tower/floor_" + std::to_string(floor));
        } catch (const AssetError&) {
            // Failing at floor 1 would otherwise look like a normal end and leave the tower
            // untested.
            EXPECT_GT(floor, 1) << "the tower has no floor";
            break;
        }
        // A copy of the theme, because setting eventData on the shared one would change the stage
        // already in the list and all the floors before.
        const Shared<WorldModeData> stage = MakeShared<WorldModeData>(*theme);
        stage->eventData = timeline;
        stages.push_back({"tower", stage});
    }
    return stages;
}

// Joins the two places where an event can name an enemy. A kind may come twice, which does not
// matter to the callers.
std::vector<Shared<EnemyData>> KindsNamed(const StageEvent& event) {
    std::vector<Shared<EnemyData>> kinds = event.addOrRemoveEnemy;
    if (event.enemyToSpawn) kinds.push_back(event.enemyToSpawn);
    return kinds;
}

// Children that have no ObjectPool, or whose pool has no prefab, are passed over. Kinds are
// compared by enemyName, so two data files with the same name share a pool here.
std::set<GlobalEnum::EnemyName> PooledKinds() {
    std::set<GlobalEnum::EnemyName> kinds;
    for (const Ref<Object> pool : Assets::Template("run/pools/enemies")->Children()) {
        if (const auto objectPool = pool->Get<ObjectPool>(); objectPool && objectPool->prefab) {
            kinds.insert(objectPool->prefab->enemyName);
        }
    }
    return kinds;
}

// Gives the name of the spawner template under combat/spawners. A layout without a case of its own
// gets the open one.
std::string SpawnerOf(WorldMode layout) {
    switch (layout) {
        case WorldMode::Horizontal: return "horizontal";
        case WorldMode::Vertical: return "vertical";
        case WorldMode::Square: return "square";
        default: return "open";
    }
}

bool IsBoss(const StageEvent& event) { return event.eventType == StageEventType::SpawnEnemyBoss; }

TEST_F(EngineTest, EveryStageCanBeFinishedAndResumed) {
    const std::set<GlobalEnum::EnemyName> pooled = PooledKinds();
    for (const AuthoredStage& authored : AllStages()) {
        SCOPED_TRACE(authored.file + ": " + authored.stage->worldName);
        const std::vector<StageEvent>& events = authored.Events();
        // Stops here because events.back() below needs at least one event.
        ASSERT_FALSE(events.empty());
        // Compares neighbours by time; events at the same second are in order.
        EXPECT_TRUE(std::ranges::is_sorted(events, {}, &StageEvent::Time));

        // Tower timelines need not end in a win, so the rules about the ending are left out for
        // them.
        if (!authored.IsTower()) {
            const StageEvent& last = events.back();
            ASSERT_EQ(last.eventType, StageEventType::WinStage) << last.message;
            // The win may not come before the stage's timer has run out.
            EXPECT_GE(last.Time(), UtilityTools::TimeToSeconds(authored.stage->timerDuration));
            for (const StageEvent& boss : events | std::views::filter(IsBoss)) {
                // Strictly later, so that no boss arrives in the same second as the win.
                EXPECT_GT(last.Time(), boss.Time()) << boss.message;
            }
            // The last boss stops the clock, and the win is due a second later: the stage ends as the boss falls,
            // rather than leaving a fallen boss on the field while the clock runs on.
            const auto lastBoss = std::ranges::find_if(events, &StageEvent::lastBoss);
            // A last boss at second 600, for example, needs the win at exactly 601. Stages without
            // one keep just the rules above.
            if (lastBoss != events.end()) EXPECT_EQ(last.Time(), lastBoss->Time() + 1) << lastBoss->message;
        }
        for (std::size_t i = 0; i < events.size(); ++i) {
            for (const Shared<EnemyData>& kind : KindsNamed(events[i])) {
                // A kind named by an event but missing from the pools fails here, with the event's
                // message to find it by.
                EXPECT_TRUE(pooled.contains(kind->enemyName)) << events[i].message << " has no pool";
            }
            if (events[i].eventType != StageEventType::SaveCheckpoint) continue;
            EXPECT_FALSE(authored.MayNotResume()) << events[i].message;
            // Guards the access to the next event, as a tower timeline could end on a checkpoint.
            ASSERT_LT(i + 1, events.size());
            // The event straight after a checkpoint has to add an enemy.
            EXPECT_EQ(events[i + 1].eventType, StageEventType::AddEnemy) << events[i].message;
        }
        const auto spawner = Assets::Template("combat/spawners/" + SpawnerOf(authored.stage->worldMode));
        // The special enemy is set on the spawner and not in the timeline, so the loop over the
        // events cannot find it.
        const Shared<EnemyData> special = spawner->Get<EnemiesManager>()->specialEnemy;
        ASSERT_TRUE(special);
        EXPECT_TRUE(pooled.contains(special->enemyName));
    }
}

// Extreme play opens at 15, the second fence stands from 24 to 27 and the comics follow 19, 24 and 29.
TEST_F(EngineTest, TheMapMeetsEveryKindInSixLandsAndFourLayouts) {
    const std::vector<Shared<WorldModeData>> map = Assets::LoadAll<WorldModeData>("stages/campaign");
    EXPECT_EQ(map.size(), 30u);

    std::set<std::string> names, lands;
    std::set<WorldMode> layouts;
    std::set<GlobalEnum::EnemyName> met;
    for (const Shared<WorldModeData>& stage : map) {
        // Insert reports false for a name that is already in the set.
        EXPECT_TRUE(names.insert(stage->worldName).second) << stage->worldName << " is there twice";
        lands.insert(stage->land);
        layouts.insert(stage->worldMode);
        EXPECT_TRUE(stage->worldIcon) << stage->worldName;
        EXPECT_TRUE(std::ranges::any_of(stage->eventData->stageEvents, &StageEvent::lastBoss)) << stage->worldName;
        for (const StageEvent& event : stage->eventData->stageEvents) {
            // Collected over the whole map, for the check at the end that no kind of enemy is left
            // out.
            for (const Shared<EnemyData>& kind : KindsNamed(event)) met.insert(kind->enemyName);
        }
    }
    EXPECT_EQ(lands.size(), 6u);
    EXPECT_EQ(layouts.size(), 4u);

    // The stage screens tell the stages apart by their pictures: each shows an island of its own, of its own land.
    std::map<std::string, std::string> islands;
    for (const Shared<WorldModeData>& stage : map) {
        // A missing icon was reported above without stopping the test, so it must not be
        // dereferenced here.
        const Ref<Object> island = stage->worldIcon ? stage->worldIcon->FindChild("Island") : Ref<Object>();
        ASSERT_TRUE(island && island->Get<Image>()) << stage->worldName;
        const std::string picture = island->Get<Image>()->sprite.ToText();
        // The slash at the end keeps one land from matching another whose name merely starts the
        // same way.
        EXPECT_TRUE(picture.starts_with("worlds/" + stage->land + "/")) << stage->worldName << ": " << picture;
        // Emplace leaves an existing entry alone, so on a repeat the iterator leads to the stage
        // that showed the picture first.
        const auto [other, isNew] = islands.emplace(picture, stage->worldName);
        EXPECT_TRUE(isNew) << stage->worldName << " shows the island of " << other->second;
    }
    // Goes from the data to the map: a new enemy file fails until a campaign stage names its kind.
    // Challenge, trial and tower stages do not count.
    for (const Shared<EnemyData>& kind : Assets::LoadAll<EnemyData>("combat/enemies")) {
        EXPECT_TRUE(met.contains(kind->enemyName)) << NameOf(kind->enemyName) << " appears in no stage";
    }
}

}  // namespace
