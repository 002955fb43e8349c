// The pools of a stage, by kind. Each Call gives an instance that is already active.
#pragma once

#include <map>
#include <vector>

#include "core/global_enum.h"
#include "run/pools/pools.h"

class PoolerManager : public Component {
public:
    // Each in the order of its enumeration. Enemy pools need no list: each names its kind.
    std::vector<Ref<ProjectilePool>> projectilePool, playerProjectilePool;
    std::vector<Ref<ItemPool>> itemPools, skillPools;

    Ref<Object> CallCommonEnemy(GlobalEnum::EnemyName enemyName) const;
    Ref<Object> CallProjectile(GlobalEnum::ProjectileType projectileName) const;
    Ref<Object> CallPlayerProjectile(GlobalEnum::PlayerProjectileType projectileName) const;
    Ref<Object> CallItem(GlobalEnum::PickableItem pickableItem) const;
    Ref<Object> CallItem(GlobalEnum::SkillName skillName) const;

    Ref<ObjectPool> GetCommonEnemyPool(GlobalEnum::EnemyName enemyType) const;
    Ref<ProjectilePool> GetProjectile(GlobalEnum::ProjectileType projectileName) const;
    Ref<ProjectilePool> GetPlayerProjectile(GlobalEnum::PlayerProjectileType projectileName) const;
    Ref<ItemPool> GetItemPool(GlobalEnum::PickableItem pickableItem) const;
    Ref<ItemPool> GetItemPool(GlobalEnum::SkillName skillName) const;

    DESCRIBE(PoolerManager, Component, FIELDS(projectilePool, playerProjectilePool, itemPools, skillPools))

private:
    void OnCreate() override;
    void OnStart() override;

    std::map<GlobalEnum::EnemyName, Ref<ObjectPool>> commonEnemies;
};
