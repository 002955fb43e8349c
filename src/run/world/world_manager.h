// Builds the world of the stage that the menu handed over.
#pragma once

#include <vector>

#include "engine/scene/object.h"

class TerrainTile;
class WorldModeCarrier;
struct WorldModeData;

class WorldManager : public Component {
public:
    Shared<WorldModeData> mode;  // the stage's definition
    Ref<WorldModeCarrier> worldModeCarrier;
    std::vector<Ref<TerrainTile>> tiles;

    DESCRIBE(WorldManager, Component)

private:
    void OnCreate() override;
    void SetCameraFollow();
    void LayTiles();
};
