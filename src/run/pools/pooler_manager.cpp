/*
 * Hands out pooled instances by kind: a Call finds the pool for its key and returns what that
 * pool's GetObject gives. Enemy pools sit in a map filled in the create step, while the others
 * come from lists indexed by the value of their enumeration. The start step then stocks the pools.
 * Lookups go through at(), so a kind without a pool throws std::out_of_range.
 */
#include "run/pools/pooler_manager.h"

#include "combat/enemies/enemy_data.h"

using namespace GlobalEnum;

REGISTER(PoolerManager)

namespace {

template <class Kind>
void InitializeAll(const Object& root) {
    for (const Ref<Kind> pool : root.GetAllInChildren<Kind>()) pool->Initialize();
}

}  // namespace

void PoolerManager::OnCreate() {
    for (const Ref<ObjectPool> pool : object->GetAllInChildren<ObjectPool>()) {
        // The key comes from the enemy data itself. If two pools hold the same kind, the one
        // visited later replaces the earlier.
        commonEnemies[pool->prefab->enemyName] = pool;
    }
}

void PoolerManager::OnStart() {
    InitializeAll<ObjectPool>(*object);
    InitializeAll<ProjectilePool>(*object);
    InitializeAll<ItemPool>(*object);
}

Ref<Object> PoolerManager::CallCommonEnemy(EnemyName enemyName) const {
    return GetCommonEnemyPool(enemyName)->GetObject();
}

Ref<Object> PoolerManager::CallProjectile(ProjectileType projectileName) const {
    return GetProjectile(projectileName)->GetObject();
}

Ref<Object> PoolerManager::CallPlayerProjectile(PlayerProjectileType projectileName) const {
    return GetPlayerProjectile(projectileName)->GetObject();
}

Ref<Object> PoolerManager::CallItem(PickableItem pickableItem) const { return GetItemPool(pickableItem)->GetObject(); }

Ref<Object> PoolerManager::CallItem(SkillName skillName) const { return GetItemPool(skillName)->GetObject(); }

Ref<ObjectPool> PoolerManager::GetCommonEnemyPool(EnemyName enemyType) const { return commonEnemies.at(enemyType); }

Ref<ProjectilePool> PoolerManager::GetProjectile(ProjectileType projectileName) const {
    return projectilePool.at(static_cast<int>(projectileName));
}

Ref<ProjectilePool> PoolerManager::GetPlayerProjectile(PlayerProjectileType projectileName) const {
    return playerProjectilePool.at(static_cast<int>(projectileName));
}

Ref<ItemPool> PoolerManager::GetItemPool(PickableItem pickableItem) const {
    // The order of the list matters: a kind whose value is 2 takes the third entry.
    return itemPools.at(static_cast<int>(pickableItem));
}

Ref<ItemPool> PoolerManager::GetItemPool(SkillName skillName) const {
    return skillPools.at(static_cast<int>(skillName));
}
