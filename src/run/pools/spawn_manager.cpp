#include "run/pools/spawn_manager.h"

#include "combat/pickups/pickable.h"
#include "engine/base/random.h"
#include "engine/scene/find.h"
#include "run/pools/pooler_manager.h"

REGISTER(SpawnManager)
REGISTER(SpawnObject)

void SpawnManager::OnCreate() {
    if (!instance.IsAlive()) instance = this;
}

void SpawnManager::OnStart() { poolerManager = Find<PoolerManager>(); }

void SpawnManager::SpawnObject(Vec3 worldPosition, Ref<Object> toSpawn) {
    poolerManager->CallItem(toSpawn->Get<Pickable>()->GetPickableItem())->SetPosition(worldPosition);
}

// The draw may come out at 1 itself, which a point that is sure to drop its pickup must not miss.
void SpawnObject::Spawn() {
    const float draw = Random::Value();
    if (draw < probability || probability >= 1) SpawnManager::instance->SpawnObject(object->Position(), toSpawn);
}
