// The bomb that the hero sets off by touch, its blast, and the flash of the screen.
#pragma once

#include <unordered_set>

#include "combat/pickups/pickable.h"
#include "combat/weapons/weapon_base.h"

class Animator;

// Grows over the field and hits each enemy and pot once. Its hits count as the weapon's do.
class BombFX : public WeaponBase {
public:
    float damage = 0;

    void SetBombDamage(float damageValue);
    void Attack() override {}

    DESCRIBE(BombFX, WeaponBase, STATE(damage))

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override {}
    void OnTriggerEnter(Collider& other) override;
    void Spend();

    // The blast bounces as it grows, and so enters many things twice.
    std::unordered_set<std::uint64_t> reached;
};

class PickableBomb : public Pickable {
public:
    Ref<Animator> animator;
    Ref<BombFX> bombObject;  // inactive at rest
    Ref<Object> bombSpriteRenderer;

    DESCRIBE(PickableBomb, Pickable, FIELDS(animator, bombObject, bombSpriteRenderer))

private:
    void OnEnable() override;
    void OnHeroTouch() override;
    void OnNetTouch() override { PullToHero(); }
    Routine Explode();
};

class BombCanvasFX : public Component {
public:
    Ref<Object> bombFX;

    void BombCanvasUI() { Start(ExplodeFX()); }
    Routine ExplodeFX();

    DESCRIBE(BombCanvasFX, Component, FIELDS(bombFX))
};
