// One square of ground, with its origin at the lower left.
#pragma once

#include <vector>

#include "engine/scene/object.h"

class SpawnObject;

struct TileCell {
    int x = 0, y = 0;

    bool operator==(const TileCell&) const = default;
};

class TerrainTile : public Component {
public:
    TileCell tilePosition;
    std::vector<Ref<SpawnObject>> spawnObjects;
    std::vector<Ref<Object>> decorations;  // at most one shows
    Ref<Object> crates;                    // the template of a holder of pots, if it has any
    Vec3 newPos{-10, -10, 0};              // where the holder goes in a strip world

    void ShowDecoration();
    // Gives each spawn point its chance.
    void Spawn();
    void SetTilePosition(TileCell tilePos) { tilePosition = tilePos; }

    DESCRIBE(TerrainTile, Component, FIELDS(spawnObjects, decorations, crates, newPos))

private:
    void OnEnable() override;
};
