/*
 * Moves a companion after the hero and has it fire shots that steer towards one target each. Two
 * things run side by side: the physics step keeps the distance to the hero, while an endless
 * routine calls the derived class's AttackOnce, which can fire through Burst.
 */
#include "skills/spawners/companion.h"

#include "engine/base/clock.h"
#include "engine/physics/body.h"
#include "run/game_manager.h"
#include "run/pools/pools.h"

REGISTER(HomingShot)
REGISTER(SkillCompanion)

namespace {

constexpr float kEvolvedShotPace = 1.1f;

}  // namespace

void HomingShot::Home() {
    if (!targetObject || !targetObject->IsActive()) {
        ReturnToPool(object);
        return;
    }
    const Vec3 target = targetObject->Position();
    object->SetRotation((target - object->Position()).XY().Angle());
    // MoveTowards does not overshoot, so the last step ends on the target and the distance check
    // below sends the shot back.
    object->SetPosition(MoveTowards(object->Position(), target, mySpeed * Time::Delta()));
    if (Distance(object->Position(), target) < kTinyLength) ReturnToPool(object);
}

void SkillCompanion::Wake(Ref<SkillData> from) {
    SetSkillValue(from, from->CurrentValues());
    if (object->Parent()) object->SetParent({});
    object->SetActive(true);
}

void SkillCompanion::OnPhysicsStep() {
    const Vec2 place = object->Position().XY(), hero = HeroPosition().XY();
    // At a distance of 5 with stopDistance 3 the excess is 2. The step is capped by it, so the
    // companion halts at the edge and does not jitter around it.
    const float excess = Distance(place, hero) - stopDistance;
    if (excess <= 0 || GameManager::IsPaused()) return;
    object->Get<Body>()->MovePosition(MoveTowards(place, hero, std::min(excess, moveSpeed * Time::Delta())));
}

// AttackOnce has to wait somewhere on each path, or this loop would never give control back.
Routine SkillCompanion::KeepAttacking() {
    while (true) co_await AttackOnce();
}

Routine SkillCompanion::Burst(float spacing) {
    targets.FindNearTarget(HeroPosition().XY());
    for (int i = 0; i < maxShoot; ++i) {
        AttackTargetEnemy();
        co_await Seconds(spacing);
    }
}

Ref<HomingShot> SkillCompanion::AttackTargetEnemy() {
    const Ref<Object> target = targets.FindNearTarget(HeroPosition().XY());
    if (!target) return {};

    const Ref<HomingShot> shot = TakeLike(ammoPrefab);
    shot->object->SetPosition(object->Position());
    shot->SetSkillValue(spawner, values);
    shot->SetBakingSoda(values.bakingSoda);
    if (ammoSpeed != 0) shot->mySpeed = ammoSpeed * (values.IsEvolved() ? kEvolvedShotPace : 1);
    // Home returns a shot that has no target, so this must be set before the shot's first frame.
    shot->targetObject = target;
    picture->SetScale({target->Position().x < object->Position().x ? -1.f : 1.f, 1, 1});
    return shot;
}
