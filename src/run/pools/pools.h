// Pools of what comes and goes in numbers. Taking an object activates it, so its enable step is where it resets itself.
#pragma once

#include <vector>

#include "engine/scene/object.h"

struct EnemyData;

// The instances of one template. It grows whenever it runs out, and never shrinks.
class Pool : public Component {
public:
    int initialSize = 0;

    void Initialize();
    // The one returned last, or a new one. It is already active.
    Ref<Object> GetObject();
    // Returning one twice does no harm.
    void ReturnObject(Ref<Object> obj);

    DESCRIBE(Pool, Component, FIELDS(initialSize))

private:
    // A copy of the template, with its marker.
    virtual Ref<Object> Make() = 0;

    std::vector<Ref<Object>> instances;  // the idle ones
};

class ObjectPool : public Pool {
public:
    Shared<EnemyData> prefab;

    DESCRIBE(ObjectPool, Pool, FIELDS(prefab))

private:
    Ref<Object> Make() override;
};

class ProjectilePool : public Pool {
public:
    Ref<Object> prefab;

    DESCRIBE(ProjectilePool, Pool, FIELDS(prefab))

private:
    Ref<Object> Make() override;
};

// For pickups and the objects of skills.
class ItemPool : public Pool {
public:
    Ref<Object> prefab;

    DESCRIBE(ItemPool, Pool, FIELDS(prefab))

private:
    Ref<Object> Make() override;
};

// Marks an instance with the pool that made it. It is added after the instance's first create and enable steps.
class Pooled : public Component {
public:
    Ref<Pool> pool;

    DESCRIBE(Pooled, Component)
};

class PooledObject : public Pooled {
    DESCRIBE(PooledObject, Pooled)
};

class PooledProjectile : public Pooled {
    DESCRIBE(PooledProjectile, Pooled)
};

class PooledItem : public Pooled {
    DESCRIBE(PooledItem, Pooled)
};

// Ends an object's life. One that no pool made, such as a pot on a tile, is only deactivated.
void ReturnToPool(Ref<Object> obj);
