// A jar that breaks like an enemy dies, and may spill a pickup. It lives in a holder on its tile, not in a pool.
#pragma once

#include <string>
#include <vector>

#include "combat/damageable.h"
#include "combat/pickups/pickable.h"

class Animator;

class PickablePot : public Pickable, public IDamageable {
public:
    struct DropItemList {
        std::string NAME;  // every entry of the name drawn spills
        int VALUE = 0;     // in the first four entries, the rising thresholds of a draw from 0 to 99
        Ref<Pickable> PREFAB;

        DESCRIBE_RECORD(DropItemList, FIELDS(NAME, VALUE, PREFAB))
    };

    Ref<Animator> anim;
    Ref<Collider> myCollider;
    std::vector<DropItemList> dropItemLists;
    float myHp = 0;
    std::string itemToDrop;

    void TakeDamage(float damage) override;
    void TakeSlownes(float) override {}

    DESCRIBE(PickablePot, Pickable, FIELDS(anim, myCollider, dropItemLists), STATE(myHp, itemToDrop),
             ACTIONS(TakeDamage))

private:
    void OnEnable() override;
    void OnOtherTouch(Collider& other) override;

    std::string DrawItem() const;
    Routine Break();
    void Spill(const Pickable& kind);
};
