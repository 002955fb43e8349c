// A column of tiles for a hero who only walks up: the lowest tile is moved to the top.
#pragma once

#include <deque>

#include "engine/scene/object.h"

class WorldScrollingVertical : public Component {
public:
    Ref<Object> tilePrefab;
    float tileHeight = 20;
    int tilesOnScreen = 3;

    DESCRIBE(WorldScrollingVertical, Component, FIELDS(tilePrefab, tileHeight, tilesOnScreen))

private:
    void OnStart() override;
    void OnFrame() override;

    std::deque<Ref<Object>> activeTiles;  // the lowest first
};
