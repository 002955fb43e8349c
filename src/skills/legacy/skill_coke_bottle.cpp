/*
 * Runs a mine that either releases another one or bursts itself, depending on mineType. Release
 * copies its values into mineObject before switching that on, so the other mine starts with them.
 * Explode detaches from the parent, waits, switches on its effects, then hides and reattaches;
 * isDrop lets the next OnEnable begin the cycle again.
 */
#include "skills/legacy/skill_coke_bottle.h"

#include <fmt/core.h>

#include <utility>

#include "core/debug_logger.h"
#include "engine/motion/animator.h"

REGISTER(SkillCokeBottle)

namespace {

constexpr float kReleaseSeconds = 0.5f, kShakeSeconds = 0.5f;
constexpr float kFizz = 2;  // times its duration

}  // namespace

void SkillCokeBottle::OnEnable() {
    if (std::exchange(isDrop, false)) Begin();
}

void SkillCokeBottle::Begin() { Start(mineType == MineTypes::Parent ? Release() : Explode()); }

Routine SkillCokeBottle::Release() {
    mineObject->mineDuration = mineDuration;
    mineObject->mineDamage = mineDamage;
    mineObject->skillBakingSoda = skillBakingSoda;
    mineObject->object->SetActive(true);
    co_await Seconds(kReleaseSeconds);
    object->SetActive(false);
}

Routine SkillCokeBottle::Explode() {
    animator->Play("CokeIdle");
    // Grows only when the percentage has changed since the last burst: 20 turns a scale of 1 into
    // 1.2, and a second run at 20 leaves it there.
    if (std::exchange(currentBakingSoda, skillBakingSoda) != skillBakingSoda) {
        object->SetScale(object->Scale().x + skillBakingSoda / 100);
    }
    object->SetPosition(parentObject->Position());
    object->SetParent({});
    // A skillRapidFire of 25 cuts a 4-second wait to 3; the exchange zeroes it, so the next run
    // waits in full unless it is set again.
    co_await Seconds(mineDuration * (1 - std::exchange(skillRapidFire, 0.f) / 100));

    animator->Play("CokeExplode");
    co_await Seconds(kShakeSeconds);

    for (const auto& fizz : mineFX) {
        if (mineDamage != 0) fizz->values.damage = mineDamage;
        fizz->object->SetActive(true);
    }
    isDrop = true;
    DebugLogger::Log(fmt::format("Duration Coke: {}", mineDuration));
    co_await Seconds(kFizz * mineDuration);

    popPar->SetActive(true);
    object->SetActive(false);
    object->SetParent(parentObject);
}
