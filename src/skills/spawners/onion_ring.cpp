/*
 * Keeps one ring switched on around the hero and paces its hits. Each set-up picks the ring again,
 * by count or by evolution, and gives it fresh values and scale; the ring then works by itself
 * from its trigger events.
 */
#include "skills/spawners/onion_ring.h"

#include "engine/base/clock.h"
#include "engine/motion/animator.h"

REGISTER(SkillRing)
REGISTER(ManagerOnionRing)

namespace {

constexpr float kSoundPeriod = 5;  // seconds

}  // namespace

void SkillRing::SetRingScale() {
    // The evolved ring stays on entry 0, so it needs only one size. Scales come from the table,
    // not from the current scale, so repeated set-ups do not compound.
    const bool isSecondSize = wasScaled && !values.IsEvolved();
    object->SetScale(scaleValue.at(isSecondSize ? 1 : 0) * values.Growth());
    wasScaled = true;
}

void SkillRing::OnEnable() { animator->Play(animName); }

void SkillRing::OnFrame() {
    if (!onCooldown) return;
    // The timer is tested before it is advanced. With a cooldown of 0.5 and frames of 0.2 it
    // reaches 0.6 in three frames, and the fourth ends the cooldown and resets it.
    onCooldown = timer < values.cooldown;
    timer = onCooldown ? timer + Time::Delta() : 0;
}

void SkillRing::OnTriggerStay(Collider& other) {
    if (!onCooldown) Sting(other);
}

void SkillRing::Sting(const Collider& other) {
    if (Hit(other) && !values.IsEvolved()) onCooldown = true;
}

void ManagerOnionRing::SetUpSkill() {
    if (IsFirstSetUp()) {
        ringAura->SetActive(true);
        Start(SoundLoop());
    }
    ringAuraFX->SetActive(!IsEvolved());
    ringAuraFXEvo->SetActive(IsEvolved());
    if (IsEvolved()) {
        RingEvo();
    } else {
        SpawnRing();
    }
}

void ManagerOnionRing::SpawnRing() {
    // Integer division maps 1, 3 and 5 to 0, 1 and 2. Other counts keep the ring chosen last.
    if (Count() == 1 || Count() == 3 || Count() == 5) index = Count() / 2;
    Show(ringObject.at(index));
}

void ManagerOnionRing::Show(Ref<SkillRing> chosen) {
    for (const auto& ring : ringObject) {
        if (ring != chosen) ring->object->SetActive(false);
    }
    chosen->SetSkillValue(this, CurrentValues());
    chosen->SetRingScale();
    chosen->object->SetActive(true);
    ringAura->SetScale(chosen->object->Scale());
}

Routine ManagerOnionRing::SoundLoop() {
    while (true) {
        PlaySkillSound("SFXOnion");
        co_await Seconds(kSoundPeriod);
    }
}
