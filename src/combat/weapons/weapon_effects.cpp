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
    if (!manager || !manager->CurrentWeapon() || !manager->CurrentWeapon()->Get<WeaponBase>()->IsEvolved()) return;
    object->Get<SpriteRenderer>()->sprite = sprite;
    SetEnabled(false);
}
