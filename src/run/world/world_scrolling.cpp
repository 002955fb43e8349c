/*
 * Reuses a small grid of tiles to cover endless ground. When the hero enters another square,
 * Arrange goes through the squares around him, finds the tile that serves each by wrapping its
 * column and row, and moves it there if need be. A tile spawns its things only when it is moved.
 */
#include "run/world/world_scrolling.h"

#include "run/game_manager.h"

REGISTER(WorldScrolling)

void WorldScrolling::OnCreate() {
    playerTransform = GameManager::instance->playerTransform;
    terrainTiles.assign(terrainTileHorizontalCount, std::vector<Ref<Object>>(terrainTileVerticalCount));
}

void WorldScrolling::Add(Ref<Object> tileGameObject, TileCell tilePosition) {
    terrainTiles.at(tilePosition.x).at(tilePosition.y) = tileGameObject;
}

int WorldScrolling::CalculatePositionOnAxis(float currentValue, bool horizontal) const {
    const int count = horizontal ? terrainTileHorizontalCount : terrainTileVerticalCount;
    // The second remainder brings negatives into range: with a count of 3, column -1 gives -1,
    // then 2, then 2.
    return (static_cast<int>(currentValue) % count + count) % count;
}

Vec3 WorldScrolling::CalculateTilePosition(int x, int y) const { return {tileSize * x, tileSize * y, 0}; }

void WorldScrolling::OnFrame() {
    if (!playerTransform) return;
    const Vec3 hero = playerTransform->Position();
    // Rounds down, not towards zero: with tiles of 20, a hero at -5 is in column -1, not 0.
    const TileCell playerTilePosition{FloorToInt(hero.x / tileSize), FloorToInt(hero.y / tileSize)};
    if (playerTilePosition == currentTilePosition) return;
    currentTilePosition = playerTilePosition;
    Arrange();
}

void WorldScrolling::Arrange() {
    // A width of 3 reaches 1 to each side. The window must not exceed the grid, or one tile would
    // be wanted in two places.
    const int reachX = fieldOfVisionWidth / 2;
    const int reachY = fieldOfVisionHeight / 2;
    for (int x = currentTilePosition.x - reachX; x <= currentTilePosition.x + reachX; ++x) {
        for (int y = currentTilePosition.y - reachY; y <= currentTilePosition.y + reachY; ++y) {
            const Ref<Object> tile =
                terrainTiles.at(CalculatePositionOnAxis(x, true)).at(CalculatePositionOnAxis(y, false));
            const Vec3 target = CalculateTilePosition(x, y);
            if (Distance(tile->Position(), target) < kTinyLength) continue;
            tile->SetPosition(target);
            tile->Get<TerrainTile>()->Spawn();
        }
    }
}
