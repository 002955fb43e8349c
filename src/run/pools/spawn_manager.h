// Puts pooled pickups into the world.
#pragma once

#include "engine/scene/object.h"

class PoolerManager;

class SpawnManager : public Component {
public:
    static inline Ref<SpawnManager> instance;

    // `toSpawn` is a pickup's template, and only names the kind.
    void SpawnObject(Vec3 worldPosition, Ref<Object> toSpawn);

    DESCRIBE(SpawnManager, Component)

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<PoolerManager> poolerManager;
};

// A place on a tile where a pickup may lie each time the tile is moved.
class SpawnObject : public Component {
public:
    Ref<Object> toSpawn;
    float probability = 0;  // from 0 to 1

    void Spawn();

    DESCRIBE(SpawnObject, Component, FIELDS(toSpawn, probability))
};
