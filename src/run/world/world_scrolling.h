// Keeps the ground under the hero: a few tiles are moved ahead as the hero crosses their borders.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "run/world/terrain_tile.h"

class WorldScrolling : public Component {
public:
    float tileSize = 20;
    int terrainTileHorizontalCount = 3, terrainTileVerticalCount = 3;
    int fieldOfVisionWidth = 3, fieldOfVisionHeight = 3;  // tiles kept around the hero

    void Add(Ref<Object> tileGameObject, TileCell tilePosition);
    // Wraps a column or a row of the world into the grid.
    int CalculatePositionOnAxis(float currentValue, bool horizontal) const;
    Vec3 CalculateTilePosition(int x, int y) const;

    DESCRIBE(WorldScrolling, Component,
             FIELDS(tileSize, terrainTileHorizontalCount, terrainTileVerticalCount, fieldOfVisionWidth,
                    fieldOfVisionHeight))

private:
    void OnCreate() override;
    void OnStart() override { Arrange(); }
    void OnFrame() override;
    void Arrange();

    Ref<Object> playerTransform;
    TileCell currentTilePosition;
    std::vector<std::vector<Ref<Object>>> terrainTiles;  // by column, then row
};
