/*
 * Launches gum in rounds and turns each burst into a slowing patch. SpawnMolotov repeats
 * LaunchAll, which hands values to idle gums and switches them on; Fly then takes a gum through
 * its flight and fuse to Burst. Burst places a patch and switches the gum off, which frees it for
 * a later round. The patch runs its own timer and then returns itself.
 */
#include "skills/spawners/bubble_gum.h"

#include <fmt/core.h>

#include "combat/damageable.h"
#include "combat/depth.h"
#include "core/audio/audio_manager.h"
#include "core/debug_logger.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "run/game_manager.h"

REGISTER(SkillMolotovFX)
REGISTER(SkillMolotov)
REGISTER(ManagerBubbleGumBall)

namespace {

constexpr float kSpacing = 1, kSwellDelay = 0.5f, kSettleSeconds = 0.5f, kDrySeconds = 1.5f;
constexpr float kEvolvedWait = 0.85f;                               // of the cooldown
constexpr float kEvolvedHaste = 15, kSlow = 50, kEvolvedSlow = 60;  // percent
constexpr float kLeastLandingOffset = 3;

}  // namespace

void SkillMolotovFX::Spread(Vec3 place, float scale) {
    object->SetScale(scale);
    DebugLogger::Log(fmt::format("Bubble Ex: {}", scale));
    PlayState("Bubble Gum FX Idle", values.IsEvolved());
    object->SetPosition(place);
    SetDepthByHeight(*object);
}

void SkillMolotovFX::OnEnable() { Start(MyDamageFX()); }

Routine SkillMolotovFX::MyDamageFX() {
    do {
        // While the game is paused, the patch keeps waiting in steps of half a second before it
        // swells.
        co_await Seconds(kSettleSeconds);
    } while (GameManager::IsPaused());

    PlayEffect("SFXBubbleGum");
    Tween::PunchScale(object, {1, 1, 0}, values.duration, 2, 0);
    co_await Seconds(values.duration);

    PlayEffect("SFXThud");
    FadeOutIn(kDrySeconds);
    co_await ReturnAfter(kDrySeconds);
}

void SkillMolotovFX::OnTriggerEnter(Collider& other) {
    // The hit itself may have switched the target off, and then there is nothing left to slow.
    if (!Hit(other) || !other.object->IsActive()) return;
    other.object->Get<IDamageable>()->TakeSlownes(values.IsEvolved() ? kEvolvedSlow : kSlow);
}

// Stops a jump that is still running, which would otherwise go on moving the gum after it is
// launched again.
void SkillMolotov::OnDisable() { Tween::KillAll(object); }

Routine SkillMolotov::Fly() {
    const bool evolved = values.IsEvolved();
    // A RapidFire of 20 plus the evolved 15 gives a pace of 0.65. With an explodeTime of 1 the
    // fuse is 0.65, and the gum bursts after two fuses, 1.3 seconds; the swell delay is part of
    // the first.
    const float pace = 1 - (values.rapidFire + (evolved ? kEvolvedHaste : 0)) / 100;
    const float fuse = explodeTime * pace;
    const Vec3 start = skillData->object->Position();
    const Vec2 offset{static_cast<float>(Random::Int(-2, 2)), skillData->RandomPos()};

    PlayState("Skill Bubble Gum Idle", evolved);
    PlaySkillSound("SFXBubbleGum");
    particel->SetActive(evolved);
    object->SetPosition(start);
    // Haste above 100 percent makes the pace negative, so the flight time is held at 0.
    Tween::Jump(object, start + offset, values.distance, 1, std::max(rateTime * pace, 0.f));
    co_await Seconds(kSwellDelay);

    // Detached, the gum no longer moves with the spawner; Burst attaches it again.
    object->SetParent({});
    PlayState("Skill Bubble Gum PreEx", evolved);
    co_await Seconds(fuse - kSwellDelay);

    PlayState("Skill Bubble Gum Ex", evolved);
    co_await Seconds(fuse);
    Burst();
}

void SkillMolotov::Burst() {
    // If no patch can be had, the gum still goes back to the spawner below.
    if (const Ref<SkillMolotovFX> patch = TakeLike(molotovFX)) {
        patch->SetSkillValue(spawner, values);
        patch->Spread(object->Position(), explodeUp);
    }
    object->SetParent(skillData->object);
    object->SetActive(false);
}

void ManagerBubbleGumBall::SetUpSkill() {
    // The loop starts once; later ranks reach it through CurrentValues at the next round.
    if (IsFirstSetUp()) Start(SpawnMolotov());
}

float ManagerBubbleGumBall::RandomPos() {
    const float side = Random::Int(0, 10) < 5 ? -1 : 1;
    // With a range of 4, a gum lands 3 to 8 units above or below.
    return side * Random::Float(kLeastLandingOffset, 2 * GetRange());
}

Routine ManagerBubbleGumBall::SpawnMolotov() {
    while (true) {
        // The cooldown starts after the whole round: three gums take three seconds, since the last
        // is followed by the spacing too.
        if (!GameManager::IsPaused()) co_await LaunchAll();
        co_await Seconds(GetCooldown() * (values.IsEvolved() ? kEvolvedWait : 1));
    }
}

Routine ManagerBubbleGumBall::LaunchAll() {
    // A changed count uses up this round: the gums are switched off, and the next launch comes
    // after the cooldown.
    if (TakeNewCount()) {
        for (const auto& gum : molotovList) gum->object->SetActive(false);
        co_return;
    }
    values = CurrentValues();
    const float gumUp = gumDef * values.Growth();
    for (int i = 0; i < Count(); ++i) {
        const Ref<SkillMolotov> gum = molotovList.at(i);
        // A gum still in flight keeps its old values and costs no spacing.
        if (gum->object->IsActiveSelf()) continue;
        gum->SetSkillValue(this, values);
        gum->explodeUp = explodeDef * values.Growth();
        gum->object->SetScale(gumUp);
        DebugLogger::Log(fmt::format("Bubble Gum: {}", gumUp));
        // Switching on comes last, because it starts Fly, which relies on the values set above.
        gum->object->SetActive(true);
        co_await Seconds(kSpacing);
    }
}
