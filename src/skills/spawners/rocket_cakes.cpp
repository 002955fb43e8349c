/*
 * Launches cakes one at a time from a list, each at the nearest enemy that the search still holds.
 * The loop starts with the first set-up and reads the values afresh at each cycle, so later
 * set-ups need not restart it. Whether a cake is free shows in its active state: switching it on
 * starts the flight, and bursting switches it off and hangs it below the spawner again.
 */
#include "skills/spawners/rocket_cakes.h"

#include <fmt/core.h>

#include "combat/contact_names.h"
#include "core/debug_logger.h"
#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "run/game_manager.h"

REGISTER(SkillRudalCake)
REGISTER(ManagerRudalCake)

namespace {

constexpr float kFlightSeconds = 1, kSpacing = 1, kEvolvedSpacing = 0.75f;
constexpr float kEvolvedWait = 0.9f, kEvolvedGrowth = 0.15f;

}  // namespace

Routine SkillRudalCake::Fly() {
    PlaySkillSound("SFXRudal");
    object->SetParent({});
    co_await Seconds(kFlightSeconds);
    Burst();
}

void SkillRudalCake::OnFrame() {
    // Without a target the cake stays in place until Fly bursts it.
    if (!targetObject || GameManager::IsPaused()) return;
    const Vec3 way = targetObject->Position() - object->Position();
    if (way.Length() > kTinyLength) object->SetRotation(way.XY().Angle());
    object->SetPosition(MoveTowards(object->Position(), targetObject->Position(), values.distance * Time::Delta()));
}

void SkillRudalCake::OnTriggerEnter(Collider& other) {
    if (other.object->Tag() == ContactName::kEnemyTag) Burst();
}

void SkillRudalCake::Burst() {
    // The blast takes the cake's position, so this must come before the move back to the hero.
    vfxPrefab->SetOff(*this, explodeSize);
    object->SetActive(false);
    object->SetPosition(HeroPosition());
    object->SetParent(spawner->object);
}

void ManagerRudalCake::SetUpSkill() {
    if (IsFirstSetUp()) Start(SpawnRudalCake());
}

Routine ManagerRudalCake::SpawnRudalCake() {
    while (true) {
        const SkillValues values = CurrentValues();
        // TakeNewCount comes first, so a new count is taken even during a pause, and costs that
        // cycle its launch.
        if (!TakeNewCount() && !GameManager::IsPaused() && targets.Refill()) co_await LaunchAll(values);
        DebugLogger::Log(fmt::format("Rudal Cake Update Time: {}", skillUpdateTime));
        co_await Seconds(skillUpdateTime * (values.IsEvolved() ? kEvolvedWait : 1));
    }
}

Routine ManagerRudalCake::LaunchAll(SkillValues values) {
    // With a bakingSoda of 20 this is 1.2, or 1.35 once evolved, which turns a sizeDef of 2 into a
    // scale of 2.7.
    const float growth = values.Growth() + (values.IsEvolved() ? kEvolvedGrowth : 0);
    for (const auto& cake : rudalLists) {
        cake->SetSkillValue(this, values);
        cake->object->SetScale(sizeDef * growth);
        cake->explodeSize = explodeDef * growth;
    }
    // A lone enemy is not lost by this: the list is then empty, so the next search refills it.
    FindNearTarget();  // the nearest is set aside
    for (int i = 0; i < currentProjectile; ++i) {
        DebugLogger::Log("Launch Rudal");
        LauchCake();
        co_await Seconds(values.IsEvolved() ? kEvolvedSpacing : kSpacing);
    }
}

Ref<Object> ManagerRudalCake::FindNearTarget() { return targets.FindNearTarget(object->Position().XY()); }

void ManagerRudalCake::LauchCake() {
    const Ref<Object> target = FindNearTarget();
    const auto free = std::ranges::find_if(rudalLists, [](const auto& cake) { return !cake->object->IsActiveSelf(); });
    // With every cake in flight the shot is dropped, though its target has already left the
    // candidates.
    if (!target || free == rudalLists.end()) return;
    (*free)->targetObject = target;
    (*free)->object->SetActive(true);
}
