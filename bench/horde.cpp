// One whole frame of a crowded run: N enemies that never die close in on the hero, who walks in a circle among
// 1,000 gems with six evolved skills. A frame here holds exactly one physics step and ends with the draw list built.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_host.h"
#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/pickups/pickable.h"
#include "combat/pickups/simple_pickups.h"
#include "crowd_window.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/motion/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/world.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "run/afk_detector.h"
#include "run/hero/player_status.h"
#include "skills/skill_info.h"
#include "stages/progress/map_mode_manager.h"
#include "support/accounts/accounts.h"
#include "support/finger.h"
#include "support/run_start.h"

namespace fs = std::filesystem;

namespace {

// Frame passes this same length to the engine for the 200 closing-in frames and the timed ones,
// while Play takes the setup through frames of 1/60 s.
constexpr float kFrame = 1.f / 50;  // one physics step
constexpr int kGems = 1000;
// Stands for a value that a run cannot use up. Floats are 65,536 apart at this size, so in float
// arithmetic taking away less than 32,768 leaves it as it was.
constexpr float kEndless = 1e12f;
const char* const kCrowd[] = {"basic_tadpole", "basic_seahorse_green", "basic_shrimp", "basic_hermit_crab"};
const char* const kSkills[] = {"banana_merang", "bubble_gum_ball", "mayo",
                               "pizza_ring",    "meatball_meteor", "onion_ring"};

// Owns one game from start to end: the constructor brings it into a run with its crowd in place,
// Frame advances it, and the destructor closes it and deletes its folder. The steps of the
// constructor depend on their order, since each works on what the earlier ones put in the scene.
class Horde {
public:
    // The finger's callback reaches the game through host, which is still null while the members
    // are initialised, so the finger may only be used once the body has made the GameHost.
    explicit Horde(int enemies) : folder(MakeFolder()), finger([this](int frames) { Play(frames); }) {
        Log::SetSink([](LogLevel, std::string_view) {});
        LaunchOptions options;
        options.engine.dataFolder = folder.string();
        host = std::make_unique<GameHost>(options);
        PrepareAccount(Account::Veteran, [this] { Play(1); });
        Scenes::Load(GameHost::kFirstScene);
        // Loading goes on over several frames, so the game is played until the menu has its list
        // of stages. The limit is a minute of game time, 3,600 frames of 1/60 s, after which a
        // failed start ends in an exception and not in an endless loop.
        for (int frame = 0; !MapModeManager::instance || MapModeManager::instance->listOfScene.empty(); ++frame) {
            if (frame > 60 * 60) throw std::runtime_error("the menu never opened");
            Play(1);
        }
        BeginRun(1, StageWithTimeline(1), [this] { Play(1); });
        Find<AfkDetector>()->SetEnabled(false);

        PlayerStatus& hero = *Find<PlayerStatus>();
        hero.SetMaxEXP(kEndless);  // no level-up offer may pause the crowd
        for (const char* name : kSkills) {
            const Shared<SkillInfo> skill = Assets::Load<SkillInfo>(std::string("skills/active/") + name);
            // All five additions come before the evolution, which takes its evolver from the
            // skill's own data.
            for (int rank = 0; rank < 5; ++rank) hero.PlayerAddSkill(skill);
            hero.PlayerEvoSkill(skill, skill->Evolution().evolver);
        }
        EnemiesManager& spawner = *Find<EnemiesManager>();
        for (int i = 0; i < enemies; ++i) {
            const Ref<Enemy> enemy = spawner.SpawnEnemy(
                Assets::Load<EnemyData>(std::string("combat/enemies/") + kCrowd[i % std::size(kCrowd)]), false, false,
                false);
            // Both the base and the current health are raised, so the two agree.
            enemy->enemyStats.baseHp = enemy->enemyStats.healthPoint = kEndless;
            // The first enemy stands 1.1 * sqrt(60), about 8.5 units from the origin, and the last
            // of 2,000 about 50 units out.
            enemy->object->SetPosition(Spiral(i, 1.1f, 60));
        }
        TopUpGems();
        for (int i = 0; i < crowd_window::kClosingInFrames; ++i) Frame();
        // The variable's value is the beginning of a file name: "/tmp/crowd" with 300 enemies
        // gives "/tmp/crowd300.png". All this happens before the timed loop, so asking for a
        // picture adds nothing to the measured frames.
        if (const char* picture = std::getenv("WILDMARCH_BENCH_SHOT")) {
            Renderer::SavePicture(picture + std::to_string(enemies) + ".png");
            std::fprintf(
                stderr, "enemies %zu, gems %zu, sprites %zu, colliders %zu, bodies %zu, animators %zu, draw calls %d\n",
                FindAll<Enemy>().size(), FindAll<PickableExp>().size(), FindAll<SpriteRenderer>().size(),
                FindAll<Collider>().size(), FindAll<Body>().size(), FindAll<Animator>().size(),
                Renderer::BuildFrame().DrawCalls());
        }
    }

    // The host goes before the folder, so that the game is gone when its files are deleted, and
    // the log stays silent until then. A failed deletion is ignored, because a destructor must not
    // throw.
    ~Horde() {
        host->GetEngine().Quit();
        host.reset();
        Log::SetSink({});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Damage is switched off anew before every frame, so the hero stays unhurt even if the game
    // switched it on during the last one. The stick turns by 0.02 radians a frame, a full circle
    // in about 314 frames.
    void Frame() {
        Find<PlayerStatus>()->playerCanTakeDamage = false;
        time += kFrame;
        finger.HoldStick({std::cos(time), std::sin(time)});
        host->GetEngine().RunFrame(kFrame);
        // The draw list is built for its cost alone; handing its result to DoNotOptimize keeps the
        // compiler from dropping the work.
        benchmark::DoNotOptimize(Renderer::BuildFrame().DrawCalls());
        if (Log::ExceptionCount() > 0) throw std::runtime_error("a step threw: " + Log::LastException());
    }

    // Gems that the hero picked up or that merged are laid again, out of the circle that the hero walks.
    void TopUpGems() {
        // Counting starts at the number of gems still there, so only the missing ones are laid, on
        // the last places of the spiral. With 940 left, numbers 940 to 999 are laid, some 29 units
        // out.
        const Ref<Object> gem = Assets::Template("combat/pickups/exp_point1");
        for (int i = static_cast<int>(FindAll<PickableExp>().size()); i < kGems; ++i) {
            gem->Get<Pickable>()->Spawn(Spiral(i, 0.9f, 80));
        }
    }

private:
    static fs::path MakeFolder() {
        // mkdtemp writes the name it chose over the six X's, so the string itself becomes the
        // folder's path.
        std::string pattern = (fs::temp_directory_path() / "wildmarch-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        return pattern;
    }

    // Points that fill a disc evenly, beginning a few units out.
    static Vec2 Spiral(int i, float spacing, int skipped) {
        // The square root gives each point the same area, pi * spacing², and the golden angle of
        // about 137.5 degrees keeps neighbours from lining up. The skipped points leave the middle
        // of the disc empty.
        const float radius = spacing * std::sqrt(static_cast<float>(i + skipped));
        const float angle = static_cast<float>(i) * 2.39996f;
        return {radius * std::cos(angle), radius * std::sin(angle)};
    }

    void Play(int frames) {
        for (int i = 0; i < frames; ++i) host->GetEngine().RunFrame(1.f / 60);
    }

    fs::path folder;
    std::unique_ptr<GameHost> host;
    Finger finger;
    float time = 0;
};

void HordeFrame(benchmark::State& state) {
    Horde horde(static_cast<int>(state.range(0)));
    int frames = 0;
    double contacts = 0;
    for (auto _ : state) {
        horde.Frame();
        contacts += physics::World::Get().solids.GetContactCount();
        // Once per second of game time, with the clock stopped, the gems are brought back to
        // 1,000, so that later frames do not get cheaper as the hero collects them.
        if (++frames % 50 == 0) {
            state.PauseTiming();
            horde.TopUpGems();
            state.ResumeTiming();
        }
    }
    state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(HordeFrame)
    ->Name("Horde")
    ->Arg(300)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(crowd_window::kTimedFrames);
