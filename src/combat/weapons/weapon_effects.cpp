#include "combat/weapons/weapon_effects.h"

#include "combat/weapons/weapon_base.h"
#include "combat/weapons/weapon_manager.h"
#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"

REGISTER(RotateObject)
REGISTER(DisableAfterTime)
REGISTER(EvolvedLook)

void RotateObject::OnFrame() { object->Rotate(rotateSpeed * Time::Delta()); }

void DisableAfterTime::OnPhysicsStep() {
    timer -= Time::Delta();
    if (timer < 0) object->SetActive(false);
}

void EvolvedLook::OnLateFrame() {
    const auto manager = Find<WeaponManager>();
    // While the hero changes weapons, the old one is destroyed and the new one is not made yet.
    const Ref<Object> weapon = manager ? manager->CurrentWeapon() : nullptr;
    if (!weapon.IsAlive()) return;
    const auto base = weapon->Get<WeaponBase>();
    if (!base || !base->IsEvolved()) return;
    object->Get<SpriteRenderer>()->sprite = sprite;
    SetEnabled(false);
}
