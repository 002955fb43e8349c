/*
 * Sends pizza slices out into a turning ring, holds them there and pulls them back, over and over
 * until the skill evolves, after which they stay out. One routine steps through the phases, and
 * OnFrame does the moving: the two share goTargetPos, the offsets to head for, and goBack, which
 * lets OnFrame move the slices at all. The slices deal with their own hits.
 */
#include "skills/spawners/pizza_ring.h"

#include "combat/enemies/enemy.h"
#include "combat/hazards/harming_object.h"
#include "combat/weapons/weapon_effects.h"
#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "run/game_manager.h"

REGISTER(SkillPizza)
REGISTER(ManagerPizzaRing)

namespace {

// In degrees a second.
constexpr float kRingSpin = 180, kEvolvedRingSpin = 250;
constexpr float kSliceSpin = 50, kEvolvedSliceSpin = 100, kSpinAfterTouch = -150;

constexpr float kSliceSpeed = 10;
constexpr float kCheesePeriod = 1.5f;
constexpr float kTurnAroundSeconds = 0.5f, kOutSeconds = 0.3f, kInSeconds = 0.2f, kSpeedUpSeconds = 0.1f;

}  // namespace

void SkillPizza::EvoMode(bool evolved) {
    onEvo = evolved;
    rotateObject->rotateSpeed = evolved ? kEvolvedSliceSpin : kSliceSpin;
}

void SkillPizza::OnFrame() {
    // While the delay runs, an evolved slice turns by a further -150 degrees a second, 225 in all
    // over 1.5 seconds.
    if (cheeseDelay <= 0) return;
    cheeseDelay -= Time::Delta();
    if (onEvo) object->Rotate(kSpinAfterTouch * Time::Delta());
}

void SkillPizza::OnTriggerEnter(Collider& other) {
    // The delay limits only the cheese and the sound to one in 1.5 seconds. Hits and the stopping
    // of shots below happen at each touch.
    if (cheeseDelay <= 0 && !GameManager::IsPaused()) {
        cheeseDelay = kCheesePeriod;
        cheseeFX->Play();
        PlaySkillSound("SFXPizza");
    }
    Hit(other);
    if (const Ref<HarmingObject> shot = other.object->Get<HarmingObject>()) shot->DisableTime();
}

void SkillPizza::OnEnemyHit(Enemy& enemy) {
    if (enemy.isBoss) return;
    // The push leads away from the spawner, not from the slice, and its length depends on
    // pizzaKnock alone.
    enemy.KnockBack((enemy.Position() - spawner->object->Position().XY()).Normalized(), pizzaKnock);
}

void ManagerPizzaRing::SetUpSkill() {
    if (!IsFirstSetUp()) return;
    TakeNewCount();
    Start(CreateAroundPoint());
}

void ManagerPizzaRing::OnFrame() {
    if (!goBack) return;
    for (int i = 0; i < std::ssize(goTargetPos); ++i) {
        Object& slice = *sawList.at(i)->object;
        // Targets are offsets from the manager's current position, so moving slices keep up with
        // it. At speed 10 they cover about 3 units in BringOut's 0.3 seconds and 2 in PullIn's
        // 0.2.
        const Vec3 target = object->Position() + goTargetPos.at(i);
        slice.SetPosition(MoveTowards(slice.Position(), target, kSliceSpeed * Time::Delta()));
    }
}

Routine ManagerPizzaRing::CreateAroundPoint() {
    while (true) {
        if (!onEvo) rotateObject->SetEnabled(false);
        if (!GameManager::IsPaused()) co_await Cycle(CurrentValues());
        co_await Seconds(skillUpdateTime);
    }
}

Routine ManagerPizzaRing::Cycle(SkillValues values) {
    // This must come before BringOut, because the last PullIn left the offsets at zero.
    Arrange(values);
    if (onHide && !onEvo) co_await BringOut(values.IsEvolved());
    co_await Seconds(values.duration);

    // Once set, onEvo stays set: later cycles skip both BringOut and PullIn and only refresh the
    // values and sizes.
    onEvo = onEvo || values.IsEvolved();
    RotateCheck(values.level);
    co_await Seconds(kSpeedUpSeconds);

    if (!onEvo) co_await PullIn();
    co_await Seconds(values.cooldown);
    TakeNewCount();
}

void ManagerPizzaRing::Arrange(const SkillValues& values) {
    for (const auto& slice : sawList) {
        slice->SetSkillValue(this, values);
        slice->object->SetScale(sizeDef * values.Growth());
        slice->pizzaKnock = knockback;
    }
    goTargetPos.clear();
    for (int i = 0; i < currentProjectile; ++i) {
        // Three slices stand at 0, 120 and 240 degrees. sawList needs at least currentProjectile
        // slices, since OnFrame and BringOut index it with at().
        const float angle = 360 * static_cast<float>(i) / static_cast<float>(currentProjectile);
        goTargetPos.emplace_back(Vec2::FromAngle(angle) * GetRange());
    }
}

Routine ManagerPizzaRing::BringOut(bool evolved) {
    onHide = false;
    co_await Seconds(kTurnAroundSeconds);

    goBack = true;
    for (int i = 0; i < currentProjectile; ++i) {
        const Ref<SkillPizza> slice = sawList.at(i);
        slice->EvoMode(evolved);
        slice->object->SetPosition(object->Position());
        slice->object->SetActive(true);
    }
    co_await Seconds(kOutSeconds);

    rotateObject->SetEnabled(true);
    goBack = false;
}

Routine ManagerPizzaRing::PullIn() {
    onHide = true;
    // Zero offsets call the slices to the centre, but goBack is still off, so they hold their
    // places for another half second.
    std::ranges::fill(goTargetPos, Vec3());
    co_await Seconds(kTurnAroundSeconds);

    goBack = true;
    co_await Seconds(kInSeconds);

    rotateObject->SetEnabled(false);
    goBack = false;
    for (const auto& slice : sawList) slice->object->SetActive(false);
}

void ManagerPizzaRing::RotateCheck(int level) {
    // With a maxRotation of 200 the evolved 250 is cut to 200, while the plain 180 stays.
    rotateObject->rotateSpeed = std::min(SkillRules::IsEvolved(level) ? kEvolvedRingSpin : kRingSpin, maxRotation);
}
