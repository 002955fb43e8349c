/*
 * Builds the ground as soon as the manager is created. It takes the stage's definition from the
 * carrier, sets the game's follow flags by the shape of the world, and lays the tiles as its own
 * children. Each tile is also entered in the grid of the WorldScrolling beside it, which moves it
 * later.
 */
#include "run/world/world_manager.h"

#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "run/game_manager.h"
#include "run/stage/world_mode_data.h"
#include "run/world/world_scrolling.h"
#include "stages/progress/world_mode_carrier.h"

using GlobalEnum::WorldMode;

REGISTER(WorldManager)

void WorldManager::OnCreate() {
    worldModeCarrier = Find<WorldModeCarrier>();
    // Must be set before LayTiles, for a tile's OnEnable reads it through its parents.
    mode = worldModeCarrier->worldModeDataCarrier;
    SetCameraFollow();
    LayTiles();
    GameManager::instance->colliderBoundaries->SetSize(mode->cameraViewDistance.XY());
}

void WorldManager::SetCameraFollow() {
    GameManager& game = *GameManager::instance;
    game.followPlayerPosition_X = mode->worldMode == WorldMode::Horizontal;
    game.followPlayerPosition_Y = mode->worldMode == WorldMode::Vertical;
    game.dontFollowPlayerPosition = mode->worldMode == WorldMode::Square;
}

void WorldManager::LayTiles() {
    constexpr int kColumns = 3;
    const int rows = mode->worldMode == WorldMode::Vertical ? 4 : 3;
    const Ref<WorldScrolling> worldScroller = object->Get<WorldScrolling>();
    for (const Ref<TerrainTile> original : mode->worldTiles) {
        const int laid = static_cast<int>(tiles.size());
        // Fills a row of three before starting the next: the fifth tile, with laid at 4, gets
        // column 1 and row 1, which lies at the origin.
        const TileCell cell{laid % kColumns, laid / kColumns % rows};
        const Vec3 position = worldScroller->CalculateTilePosition(cell.x - 1, cell.y - 1);
        const Ref<TerrainTile> tile = Instantiate(original, position, 0.f, object);
        tile->SetTilePosition(cell);
        if (!mode->IsStrip()) tile->ShowDecoration();
        // The grid must have been sized by WorldScrolling::OnCreate before this, with at least as
        // many rows as are laid here.
        worldScroller->Add(tile->object, cell);
        tiles.push_back(tile);
    }
}
