/*
 * Turns an enemy's attack callbacks into pooled shots, hazards and summons. Shots go through
 * Gun::Fire, which sets the rotation and velocity of what it takes from the pool, while the pool
 * and lightning patterns share GrowRing. SequenceShoot, Summoner and RocketLauncher count time in
 * UpdateAttack and so carry timers from frame to frame. SpreadShoot, CircleShoot, PoisonPool and
 * LightningStrikeAttack do their work in one StartAttack call and keep no state.
 */
#include "combat/enemies/patterns/ranged_patterns.h"

#include "combat/enemies/enemies_manager.h"
#include "combat/enemies/enemy.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/body.h"
#include "run/game_manager.h"

namespace {

constexpr float kSummonWarningSeconds = 1.5f;
constexpr float kFirstRocketSeconds = 1.5f;

// Degrees: a count of 6 gives 0, 60, 120 and so on up to 300. Callers loop below count, so a count
// of zero never reaches the division.
float RingAngle(int index, int count) { return 360.f / static_cast<float>(count) * static_cast<float>(index); }

// Grows hazards on a circle, the first straight above its centre.
std::vector<Ref<HarmingObject>> GrowRing(Enemy& owner, const HarmingObject& kind, Vec2 centre, float radius,
                                         int count) {
    std::vector<Ref<HarmingObject>> ring;
    for (int i = 0; i < count; ++i) {
        ring.push_back(kind.Spawn(owner, centre + Vec2(0, radius).Rotated(RingAngle(i, count))));
        // OutBack overshoots full size before it settles. HarmingObject::OnDisable completes this
        // tween, so a hazard that leaves early does not return to the pool half grown.
        Tween::Scale(ring.back()->object, 1, 0.5f).From(0).SetEase(Ease::OutBack);
    }
    return ring;
}

}  // namespace

// ---- Shots

void Gun::Fire(Enemy& enemy, Vec2 direction) const {
    const Ref<HarmingObject> shot = projectilePrefab->Spawn(enemy, projectileOutput->Position());
    shot->object->SetRotation(direction.Angle());
    // The length of direction scales the speed, so callers pass unit vectors. The template needs a
    // Body, or rb is empty here.
    shot->rb->velocity = direction * projectileSpeed;
}

void Gun::FireAtTarget(Enemy& enemy) const { Fire(enemy, (enemy.TargetPosition() - enemy.Position()).Normalized()); }

bool Burst::Advance(float rest, int shots) {
    if (GameManager::IsPaused()) return false;
    rested += Time::Delta();
    // While the rest lasts, the short circuit keeps Ticks from running, so the shot timer stands
    // still. rested grows on through the burst and is cleared only by its last shot.
    if (rested <= rest || !Ticks(atkSpeedTimer, kShotGap)) return false;
    if (++atkCount >= shots) {
        atkCount = 0;
        rested = 0;
    }
    return true;
}

void SequenceShoot::UpdateAttack(Enemy& enemy) {
    if (!burst.Advance(fireCooldown, projectileQty)) return;
    gun.FireAtTarget(enemy);
    // Advance has already zeroed the count on the last shot, so a burst of three plays
    // ShootAttack, ShootAttack, Idle.
    enemy.Play(burst.IsResting() ? "Idle" : "ShootAttack");
}

void SpreadShoot::StartAttack(Enemy& enemy) {
    enemy.Play("ShootAttack");
    const float aim = enemy.direction.XY().Angle();
    for (int i = 0; i < projectileQty; ++i) {
        // With an aim of 90 and a spread of 15, each shot leaves somewhere between 75 and 105
        // degrees.
        gun.Fire(enemy, Vec2::FromAngle(aim + Random::Float(-bulletSpreadAngle, bulletSpreadAngle)));
    }
}

void CircleShoot::StartAttack(Enemy& enemy) {
    for (int i = 0; i < projectileQty; ++i) gun.Fire(enemy, Vec2::FromAngle(RingAngle(i, projectileQty)));
}

// ---- Summoner

int Summoner::Room(const Enemy& enemy) const {
    // The cast keeps the subtraction signed. Another summoner with a higher limit may have filled
    // the shared list: a limit of 10 against 12 summons gives -2, which callers treat as full.
    return maxSummon - static_cast<int>(enemy.enemyManager->specialSummonEnemy.size());
}

Vec3 Summoner::Centre(const Enemy& enemy) const {
    return enemy.object->Position() + enemy.direction.Normalized() * summonDistance;
}

void Summoner::UpdateAttack(Enemy& enemy) {
    waited += Time::Delta();
    if (GameManager::IsPaused()) return;
    // With cd at 5, the marker follows the enemy from 3.5 seconds on, if there is room, and the
    // summons come once 5 is passed.
    if (waited > cd) {
        waited = 0;
        indicatorSpawn->SetActive(false);
        StartAttack(enemy);
    } else if (waited > cd - kSummonWarningSeconds && Room(enemy) > 0) {
        indicatorSpawn->SetPosition(Centre(enemy));
        indicatorSpawn->SetActive(true);
    }
}

void Summoner::StartAttack(Enemy& enemy) {
    const Vec2 half = summonBoxSize / 2;
    // Room is read once, before Summon can change the list that it measures.
    for (int left = Room(enemy); left > 0; --left) {
        const Vec3 offset{Random::Float(-half.x, half.x), Random::Float(-half.y, half.y)};
        enemy.enemyManager->Summon(*enemyToSummon, Centre(enemy) + offset);
    }
}

void Summoner::EndAttack(Enemy& enemy) {
    enemy.Play("Idle");
    // The attack may end during the warning, with the marker still showing.
    indicatorSpawn->SetActive(false);
}

// ---- Hazards

void RocketLauncher::UpdateAttack(Enemy& enemy) {
    if (!Ticks(timer, throwInterval)) return;
    enemy.Play("RocketAttack");
    float timeToFall = kFirstRocketSeconds;
    for (const Ref<Object> muzzle : rocketOutput) {
        const Ref<KrabotRocket> rocket = projectilePrefabRocket->Spawn(enemy, muzzle->Position()).As<KrabotRocket>();
        // Set after Spawn, since a pooled rocket keeps the value of its last flight. The muzzles
        // get 1.5, 2.5, 3.5 seconds and so on.
        rocket->timeToFall = timeToFall++;
        rocket->object->SetRotation(90);
        rocket->rb->velocity = {0, throwForce};
    }
}

void PoisonPool::StartAttack(Enemy& enemy) {
    GrowRing(enemy, *harmingObject, enemy.Position(), poisonRadius, poisonQty);
}

void LightningStrikeAttack::StartAttack(Enemy& enemy) {
    // A radius of 5 places the strikes about 3.33 from where the hero stands now; the ring does
    // not follow.
    const float radius = lightningRadius / 1.5f;
    for (const Ref<HarmingObject> strike : GrowRing(enemy, *harmingObject, enemy.TargetPosition(), radius, poisonQty)) {
        // A pooled strike still has the state of its last use, and its warning starts only here.
        strike.As<LightningStrike>()->ResetAreaStrike();
    }
}
