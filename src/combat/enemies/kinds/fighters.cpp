/*
 * Gives each simple enemy its frame: if it can act, it counts a timer and fires when that runs
 * out, or passes the frame to a pattern that counts for itself. CanAct is tested before the
 * timers, so they stand still while an enemy cannot act. Attacks of several steps run as routines
 * beside OnFrame, and those ask CanAct again before they shoot after a wait.
 */
#include "combat/enemies/kinds/fighters.h"

#include "combat/contact_names.h"
#include "combat/depth.h"
#include "combat/enemies/enemies_manager.h"
#include "core/audio/audio_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "run/game_manager.h"

REGISTER(DashingEnemy)
REGISTER(GeneralShrimp)
REGISTER(SpreadShootEnemy)
REGISTER(CircleShootEnemy)
REGISTER(SummonerEnemy)
REGISTER(Bomber)
REGISTER(KamikazeBomber)
REGISTER(Fumes)
REGISTER(Slasher)
REGISTER(Shooter)
REGISTER(Sentry)
REGISTER(Ninja)
REGISTER(Trotter)

namespace {

constexpr float kSentryRange = 15;

// The draw runs from 0 to 9, so 4 passes on 0, 1, 2 and 3.
bool TimesInTen(int times) { return Random::Int(0, 10) < times; }

}  // namespace

void DashingEnemy::OnFrame() {
    if (CanAct()) attackPattern.UpdateAttack(*this);
}

void GeneralShrimp::OnFrame() {
    if (!GameManager::IsPaused()) DashingEnemy::OnFrame();
}

void SpreadShootEnemy::OnFrame() {
    if (!CanAct() || !Ticks(timer, fireRate)) return;
    PlayEffect("SFXAmmo2");
    attackPattern.StartAttack(*this);
}

void CircleShootEnemy::OnFrame() {
    if (CanAct() && Ticks(timer, fireRate)) attackPattern.StartAttack(*this);
}

void SummonerEnemy::OnFrame() {
    if (CanAct()) attackPattern.UpdateAttack(*this);
}

void Bomber::EnemyDeath() {
    // Without this test a second call on a dead bomber would set off a second blast, whatever the
    // base method does.
    if (isDeath) return;
    Enemy::EnemyDeath();
    harmingObject->Spawn(*this, object->Position());
}

void KamikazeBomber::OnCollisionEnter(const Collision& collision) {
    // The call is virtual and lands in Bomber, so a touch sets off the blast as well.
    if (collision.other.object->Tag() == ContactName::kPlayerTag) EnemyDeath();
}

void Fumes::OnFrame() {
    if (CanAct() && Ticks(timer, spawnTimer)) harmingObject->Spawn(*this, object->Position());
}

void Slasher::OnFrame() {
    // Uses Strike instead of StartAttack, so the enemy's own animation state stays as it is.
    if (CanAct() && Ticks(timer, slashCD)) blow.Strike(*this);
}

// ---- Shooter and Sentry

void Shooter::OnStart() { fireRate = Random::Float(minFireRate, maxFireRate); }

void Shooter::OnFrame() {
    // The draw comes last, once the burst has moved on, so a lost draw skips that shot.
    if (!CanAct() || !burst.Advance(fireRate, bulletAmount) || !TimesInTen(4)) return;
    gun.FireAtTarget(*this);
    PlayEffect("SFXAmmo2");
}

int Sentry::RandomizeBulletQty() { return Random::Int(1, 4); }

void Sentry::OnFrame() {
    if (!CanAct() || !Ticks(timer, fireRate)) return;
    const int bulletQty = RandomizeBulletQty();
    // The timer is already wound up here, so a hero out of range or a lost draw costs a whole
    // fireRate.
    if (Distance(Position(), TargetPosition()) < kSentryRange && TimesInTen(5)) Start(Volley(bulletQty));
}

Routine Sentry::Volley(int bulletQty) {
    animation->SetTrigger("Attack");
    // Three shots at a bulletRate of 0.3 leave at 0, 0.3 and 0.6 seconds. CanAct is asked before
    // each one, so a volley breaks off when the enemy can no longer act.
    for (int shot = 0; shot < bulletQty && CanAct(); ++shot) {
        gun.FireAtTarget(*this);
        PlayEffect("SFXAmmo1");
        co_await Seconds(bulletRate);
    }
}

// ---- Ninja

void Ninja::OnEnable() {
    Enemy::OnEnable();
    // isAppearing outlasts a pooled life, and StopAttacking has put out the aura, so the parts are
    // matched to the flag again.
    Show(isAppearing);
}

void Ninja::OnStart() {
    // Gives 3 or 4 seconds hidden, and below 7 to 11 shown, as the upper bounds are left out.
    appearTime = static_cast<float>(Random::Int(3, 5));
    disappearTime = static_cast<float>(Random::Int(7, 12));
}

void Ninja::OnFrame() {
    if (!CanAct()) return;
    // Only the timer of the present state counts down; the other keeps its value until the state
    // changes.
    if (!isAppearing && Ticks(timeToAppear, appearTime)) {
        Start(Appear());
    } else if (isAppearing && Ticks(timeToDisappear, disappearTime)) {
        Start(Disappear());
    }
}

void Ninja::MoveMe() {
    Log::Info("Eel Pindah Gan, Jangan Diluar");
    // The next frame in which it is shown and can act then starts Disappear. If it is hidden now,
    // its next showing is cut short instead.
    timeToDisappear = 0;
}

void Ninja::Show(bool shown) {
    isAppearing = shown;
    sprite->SetEnabled(shown);
    bodyCollider->SetEnabled(shown);
    eliteAura->SetActive(shown);
}

Routine Ninja::Appear() {
    Play("Spawn");
    // Sets isAppearing before the first wait, so OnFrame stops counting towards another
    // appearance.
    Show(true);
    object->SetPosition(enemyManager->Determinedpos(enemyManager->determinedPosition));
    Log::Info("Appear");
    co_await Seconds(2);
    if (!CanAct()) co_return;
    Play("Attack");
    Log::Info("SHOOTING PROJECTILE");
    gun.FireAtTarget(*this);
    PlayEffect("SFXAmmo1");
}

Routine Ninja::Disappear() {
    Play("Hide");
    // isAppearing stays true while the hiding animation plays. No second Disappear starts
    // meanwhile, because Ticks has wound its timer up to at least 7 seconds.
    co_await Seconds(0.5f);
    Show(false);
}

// ---- Trotter

void Trotter::Move() {
    const Vec2 away = Position() - TargetPosition();
    isWalk = false;
    isFleeing = away.Length() < fleeDistance;
    // It moves by its place, so nothing else would end a shove from the crowd.
    rgbd2d->velocity = {};
    // With a speed of 2, a frame of 0.02 seconds moves it 0.04 units straight away from the hero.
    if (isFleeing) object->Translate(away.Normalized() * enemyStats.speed * Time::Delta());
    TurnDirection();
    SetDepthByHeight(*object);
}
