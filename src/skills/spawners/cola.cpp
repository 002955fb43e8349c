/*
 * Throws colas in salvos and lets each one leave a bottle that bursts into two puddles. Control
 * passes along a chain of timed routines: the manager's loop takes a cola from the pool, the cola
 * takes a bottle when its flight is over, and the bottle runs its puddles one after the other. The
 * skill values are handed on at each link, so a bottle works with those of its own salvo.
 */
#include "skills/spawners/cola.h"

#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/find.h"
#include "run/game_manager.h"
#include "run/pools/pools.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_manager.h"

REGISTER(SkillCokeFX)
REGISTER(SkillCokeV2Bottle)
REGISTER(SkillCokeV2)
REGISTER(ManagerCokeV2)

namespace {

constexpr float kSpacing = 1.5f, kSettleSeconds = 0.5f, kFlightSeconds = 1, kRestSeconds = 1;
constexpr float kSecondFizz = 4;  // times the skill's duration
constexpr float kEvolvedWait = 0.85f, kEvolvedFuse = 0.8f, kEvolvedFizzSize = 1.4f;
constexpr float kThrowScale = 0.2f;
constexpr Vec3 kHand{0, -0.5f};

// How far from the hero a cola may land, to either side.
Vec2 LandingReach() {
    switch (Find<WorldManager>()->mode->worldMode) {
        case GlobalEnum::WorldMode::Vertical: return {1, 5};
        case GlobalEnum::WorldMode::Horizontal: return {3.5f, 1};
        default: return {2.5f, 6};
    }
}

}  // namespace

// A duration of 4 with a rapidFire of 25 gives 4 * 0.75 = 3 seconds, or 4 * 0.8 * 0.75 = 2.4 once
// evolved. At 100 no fuse is left.
float Cola::Fuse(const SkillValues& values, float rapidFire) {
    return values.duration * (values.IsEvolved() ? kEvolvedFuse : 1) * (1 - rapidFire / 100);
}

void SkillCokeFX::CheckLevel(int level) {
    // The flag stays set while the puddle is reused, so later calls from Fizz do not enlarge it by
    // 1.4 again.
    if (onEvo || !SkillRules::IsEvolved(level)) return;
    onEvo = true;
    object->SetScale(object->Scale().x * kEvolvedFizzSize);
}

Routine SkillCokeFX::Fizz(Ref<SkillData> from, SkillValues given, float seconds) {
    SetSkillValue(from, given);
    CheckLevel(values.level);
    object->SetActive(true);
    FadeOutIn(seconds);
    co_await Seconds(seconds);
    object->SetActive(false);
}

Routine SkillCokeFX::Live() {
    do {
        co_await Seconds(kSettleSeconds);
    } while (GameManager::IsPaused());
    co_await Seconds(myDuration);
    object->SetActive(false);
}

// With a duration of 2, unevolved and without rapid fire, a run takes 0.5 + 0.5 + 2 + 1.5 + 3 + 8
// = 15.5 seconds.
Routine SkillCokeV2Bottle::CalculateBottle() {
    const Ref<Object> pop = effects.at(2);
    pop->SetActive(false);
    picture->SetActive(false);
    animator->Play("CokeIdle");
    // The values are first read after this wait, which leaves MoveCoke time to set them on a
    // bottle it has just taken.
    co_await Seconds(kSettleSeconds);

    object->SetScale(defaultSize * values.Growth());
    picture->SetActive(true);
    co_await Seconds(kSettleSeconds + Cola::Fuse(values, values.rapidFire));

    target->SetActive(true);
    animator->Play("CokeExplode");
    PlaySkillSound("SFXCoke");
    co_await Seconds(Cola::kShakeSeconds);
    co_await effects.at(0)->Get<SkillCokeFX>()->Fizz(spawner, values, Cola::kFirstFizz * values.duration);

    pop->SetActive(true);
    picture->SetActive(false);
    target->SetActive(false);
    co_await effects.at(1)->Get<SkillCokeFX>()->Fizz(spawner, values, kSecondFizz * values.duration);
    ReturnToPool(object);
}

Routine SkillCokeV2::MoveCoke() {
    picture->SetActive(false);
    co_await Seconds(kSettleSeconds);
    Throw();
    // This waits a fixed second, not rateTimeUp, so rateTimeUp must not exceed 1 if the bottle is
    // to stand where the jump ends.
    co_await Seconds(kFlightSeconds);

    PlaySkillSound("SFXTreasureDrop");
    const Ref<SkillCokeV2Bottle> bottle = TakeLike(bottlePrefab);
    bottle->object->SetPosition(object->Position());
    bottle->SetSkillValue(spawner, values);
    co_await ReturnAfter(kRestSeconds);
}

void SkillCokeV2::Throw() {
    const Vec2 reach = LandingReach();
    const Vec2 offset{Random::Float(-reach.x, reach.x), Random::Float(-reach.y, reach.y)};
    const Vec3 start = spawner->object->Position();
    object->SetScale(kThrowScale);
    object->SetPosition(start + kHand);
    picture->SetActive(true);
    Sequence(this)
        .Append(Tween::Jump(object, start + offset, jumpHeight, 1, rateTimeUp))
        .Join(Tween::Scale(object, defaultSize * values.Growth(), kFlightSeconds));
}

void ManagerCokeV2::SetUpSkill() {
    if (IsFirstSetUp()) Start(SpawnCoke());
}

Routine ManagerCokeV2::SpawnCoke() {
    while (true) {
        if (!GameManager::IsPaused()) co_await ThrowAll();
        // A pause skips the throws but not this wait. The wait follows the last spacing: three
        // colas and a cooldown of 10 make a cycle of 3 * 1.5 + 10 = 14.5 seconds, unevolved.
        co_await Seconds(GetCooldown() * (values.IsEvolved() ? kEvolvedWait : 1));
    }
}

Routine ManagerCokeV2::ThrowAll() {
    values = CurrentValues();
    for (int i = 0; i < Count(); ++i) {
        const Ref<SkillCokeV2> cola = TakeLike(cokePrefab);
        // An empty take ends the salvo early, and SpawnCoke still waits before the next.
        if (!cola) co_return;
        cola->object->SetPosition(object->Position());
        cola->SetSkillValue(this, values);
        co_await Seconds(kSpacing);
    }
}
