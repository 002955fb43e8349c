/*
 * Fires homing rockets in bursts from a launcher and turns a rocket's contact into a pooled blast.
 * The manager hands over its count and wakes the launcher, whose attack refills the targets, fires
 * and rests. The rocket deals no damage on contact but passes its values on to the blast, which
 * does the hitting and goes back to its pool after a second.
 */
#include "skills/spawners/rocket.h"

#include "combat/damageable.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "run/game_manager.h"

REGISTER(SkillRudalCakeFX)
REGISTER(SkillRudalAmmoV2)
REGISTER(SkillRudalV2)
REGISTER(ManagerRudalV2)

namespace {

constexpr float kSpacing = 0.5f, kEvolvedRest = 0.75f, kBlastSeconds = 1;

}  // namespace

void SkillRudalCakeFX::SetOff(const SkillObject& missile, float growth) const {
    // Called on the template, so only the copy from the pool is changed. Without a copy there is
    // neither blast nor sound.
    const Ref<SkillRudalCakeFX> blast = TakeLike(Ref(this));
    if (!blast) return;
    PlaySkillSound("SFXThud");
    blast->object->SetPosition(missile.object->Position());
    blast->SetSkillValue(missile.spawner, missile.values);
    blast->SetBakingSoda(growth);
}

void SkillRudalCakeFX::OnEnable() { Start(ReturnAfter(kBlastSeconds)); }

void SkillRudalAmmoV2::SetLevel(int level) { PlayState("Skill Rudal Idle", SkillRules::IsEvolved(level), " Evo"); }

void SkillRudalAmmoV2::OnEnable() {
    HomingShot::OnEnable();
    onExplode = false;
    PlaySkillSound("SFXRudal");
}

void SkillRudalAmmoV2::OnFrame() {
    if (!GameManager::IsPaused()) Home();
}

void SkillRudalAmmoV2::OnTriggerEnter(Collider& other) {
    if (onExplode || GameManager::IsPaused() || !other.object->Get<IDamageable>()) return;
    // Holds until the next OnEnable, so that a second contact before the return sets off no second
    // blast.
    onExplode = true;
    picture->SetActive(false);
    vfxPrefab->SetOff(*this, values.bakingSoda);
    Start(ReturnAfter(0));
}

void SkillRudalV2::OnCreate() {
    SkillCompanion::OnCreate();
    targets = TargetSearch("Target");
}

Routine SkillRudalV2::AttackOnce() {
    if (targets.Refill() && !GameManager::IsPaused()) co_await Burst(kSpacing);
    // Also waited out when there was no target.
    co_await Seconds(values.IsEvolved() ? kEvolvedRest : values.cooldown);
}

Ref<HomingShot> SkillRudalV2::AttackTargetEnemy() {
    const Ref<SkillRudalAmmoV2> rocket = SkillCompanion::AttackTargetEnemy().As<SkillRudalAmmoV2>();
    if (!rocket) return {};
    rocket->SetLevel(values.level);
    animator->Restart("Fire");
    return rocket;
}

void ManagerRudalV2::SetUpSkill() {
    LogSetUp();
    rudalV2->maxShoot = static_cast<int>(newProjectile);
    rudalV2->Wake(this);
}
