/*
 * Stacks the tiles upwards at the start, then moves at most one tile a frame from the bottom to
 * the top.
 */
#include "run/legacy/world_scrolling_vertical.h"

#include "run/game_manager.h"

REGISTER(WorldScrollingVertical)

void WorldScrollingVertical::OnStart() {
    for (int i = 0; i < tilesOnScreen; ++i) {
        activeTiles.push_back(Instantiate(tilePrefab, {0, tileHeight * i, 0}, 0, object));
    }
}

void WorldScrollingVertical::OnFrame() {
    const Ref<Object> lowest = activeTiles.at(0);
    // With tiles at 0, 20 and 40, a hero above 20 sends the lowest to 60.
    if (GameManager::instance->playerTransform->Position().y <= lowest->Position().y + tileHeight) return;
    lowest->SetPosition({0, activeTiles.back()->Position().y + tileHeight, 0});
    activeTiles.pop_front();
    activeTiles.push_back(lowest);
}
