/*
 * Keeps idle instances in a vector used as a stack: taking pops the back one and activates it,
 * returning deactivates it and pushes it again. Each kind of pool copies its template under its
 * own object and adds a marker, through which ReturnToPool finds the way back.
 */
#include "run/pools/pools.h"

#include <algorithm>

#include "combat/enemies/enemy_data.h"

REGISTER(Pool)
REGISTER(ObjectPool)
REGISTER(ProjectilePool)
REGISTER(ItemPool)
REGISTER(Pooled)
REGISTER(PooledObject)
REGISTER(PooledProjectile)
REGISTER(PooledItem)

namespace {

template <class Marker>
Ref<Object> MakeMarked(Ref<Object> original, Ref<Pool> pool) {
    const Ref<Object> copy = Instantiate(original, pool->object);
    copy->Add<Marker>()->pool = pool;
    return copy;
}

}  // namespace

void Pool::Initialize() {
    // Going through ReturnObject deactivates each fresh copy before it is stored.
    for (int i = 0; i < initialSize; ++i) ReturnObject(Make());
}

Ref<Object> Pool::GetObject() {
    if (instances.empty()) instances.push_back(Make());
    const Ref<Object> taken = instances.back();
    instances.pop_back();
    taken->SetActive(true);
    return taken;
}

void Pool::ReturnObject(Ref<Object> obj) {
    obj->SetActive(false);
    // Compared by id, since a second entry would let two callers take the same instance.
    if (std::ranges::find(instances, obj.Id(), &Ref<Object>::Id) == instances.end()) instances.push_back(obj);
}

Ref<Object> ObjectPool::Make() { return MakeMarked<PooledObject>(prefab->enemy, this); }

Ref<Object> ProjectilePool::Make() { return MakeMarked<PooledProjectile>(prefab, this); }

Ref<Object> ItemPool::Make() { return MakeMarked<PooledItem>(prefab, this); }

void ReturnToPool(Ref<Object> obj) {
    if (const Ref<Pooled> marker = obj->Get<Pooled>()) {
        marker->pool->ReturnObject(obj);
    } else {
        obj->SetActive(false);
    }
}
