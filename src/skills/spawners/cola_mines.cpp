/*
 * Sets mines on randomly chosen spots, one after another, and runs each through fuse, burst and
 * two puddles. The manager picks the spots and calls Release, which arms the mine and switches it
 * on; from there the mine's own routine leads, and the manager does not wait for it. Mines and
 * spots are reused: a spent mine is switched off and put back under its parent, ready for another
 * Release.
 */
#include "skills/spawners/cola_mines.h"

#include <fmt/core.h>

#include <utility>

#include "core/debug_logger.h"
#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/find.h"
#include "run/game_manager.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

REGISTER(SkillCokePar)
REGISTER(SkillCokeObject)
REGISTER(SkillCokeParent)
REGISTER(ManagerCokeBottle)

namespace {

constexpr float kSpacing = 1, kEvolvedSpacing = 0.5f, kPopSeconds = 1, kSpotSeconds = 1;
constexpr float kSecondFizz = 2.5f;  // times the skill's duration

// Without a parent the object no longer moves along with its home, so it stays where it was set
// down.
void Leave(Object& object, const Object& home) {
    object.SetPosition(home.Position());
    object.SetParent({});
}

void GoHome(Object& object, Ref<Object> home) {
    object.SetActive(false);
    object.SetParent(home);
}

}  // namespace

Routine SkillCokePar::ShowPart() {
    Leave(*object, *parent);
    co_await Seconds(kPopSeconds);
    GoHome(*object, parent);
}

Routine SkillCokeObject::ExecuteMine() {
    Leave(*object, *parentObject);
    picture->SetActive(true);
    animator->Play("CokeIdle");
    PlaySkillSound("SFXTreasureDrop");
    // The exchange reads skillRapidFire and zeroes it in one step. With a duration of 5 and a
    // value of 20, an unevolved mine first burns for 4 seconds and for 5 the next time.
    co_await Seconds(Cola::Fuse(values, std::exchange(skillRapidFire, 0.f)));

    animator->Play("CokeExplode");
    PlaySkillSound("SFXCoke");
    co_await Seconds(Cola::kShakeSeconds);

    DebugLogger::Log(fmt::format("Duration Coke: {}", values.duration));
    co_await mineFX.at(0)->Fizz(spawner, values, Cola::kFirstFizz * values.duration);

    popPar->SetActive(true);
    picture->SetActive(false);
    co_await mineFX.at(1)->Fizz(spawner, values, kSecondFizz * values.duration);
    GoHome(*object, parentObject);
}

void SkillCokeParent::Release(Ref<SkillData> spawner, const SkillValues& values, float cokeUp) {
    object->SetActive(true);
    // Values and scale go in before the mine is switched on, because ExecuteMine starts on that
    // switch and reads the values for its fuse before its first wait.
    mineObject->SetSkillValue(spawner, values);
    mineObject->object->SetScale(cokeUp);
    mineObject->object->SetActive(true);
    Start(HideCoke());
}

Routine SkillCokeParent::HideCoke() {
    co_await Seconds(kSpotSeconds);
    object->SetActive(false);
}

void ManagerCokeBottle::SetUpSkill() {
    if (!IsFirstSetUp()) return;
    TakeNewCount();
    AddSpawnner();
    Start(MineSpawner());
}

void ManagerCokeBottle::AddSpawnner() {
    switch (Find<WorldManager>()->mode->worldMode) {
        case GlobalEnum::WorldMode::Horizontal: mineSpawnerLists = mineSpawnerListsH; break;
        case GlobalEnum::WorldMode::Vertical: mineSpawnerLists = mineSpawnerListsV; break;
        default: mineSpawnerLists = mineSpawnerListsA;
    }
}

void ManagerCokeBottle::Shuffle() {
    // The size becomes a signed int first, so that count - 1 is -1 for an empty list and the loop
    // does not run.
    const int count = static_cast<int>(mineSpawnerLists.size());
    for (int i = 0; i < count - 1; ++i) std::swap(mineSpawnerLists.at(i), mineSpawnerLists.at(Random::Int(i, count)));
}

Routine ManagerCokeBottle::MineSpawner() {
    while (true) {
        if (!GameManager::IsPaused()) co_await DropMines();
        co_await Seconds(values.cooldown);
    }
}

Routine ManagerCokeBottle::DropMines() {
    values = CurrentValues();
    // When this is true the cycle only switches the spots off. Mines can come again after the
    // cooldown that MineSpawner waits.
    if (TakeNewCount()) {
        for (const auto& spot : mineSpawnerLists) spot->object->SetActive(false);
        co_return;
    }
    Shuffle();
    // Taking the front of the shuffled list gives each mine of a cycle a different entry. A count
    // of 4 with 3 spots sets 3 mines.
    for (int i = 0; i < Count() && i < std::ssize(mineSpawnerLists); ++i) {
        mineSpawnerLists.at(i)->Release(this, values, cokeDef * values.Growth());
        co_await Seconds(values.IsEvolved() ? kEvolvedSpacing : kSpacing);
    }
}
