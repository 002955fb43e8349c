// Walking the hero by the stick while watching the ground.
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "drive/driver.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "run/game_manager.h"
#include "run/world/scenery.h"
#include "run/world/terrain_tile.h"
#include "run/world/world_manager.h"

namespace {

constexpr float kTileSize = 20;  // world units, with the origin at the lower left
constexpr int kSamples = 8;      // along each side of the view

Rect TileRect(const Ref<TerrainTile>& tile) {
    const Vec2 corner = tile->object->Position().XY();
    return {corner, corner + Vec2{kTileSize, kTileSize}};
}

// Every ground piece that shows: the tiles, and the background strips of a road or a lane.
std::map<const Object*, Rect> GroundInView(const Rect& view) {
    std::map<const Object*, Rect> pieces;
    for (const Ref<TerrainTile>& tile : GameManager::instance->worldManager->tiles) {
        if (const Rect area = TileRect(tile); area.Overlaps(view)) pieces[&*tile->object] = area;
    }
    if (const Ref<WorldHorizontalVertical> strips = Find<WorldHorizontalVertical>()) {
        for (const Ref<Object>& strip : {strips->bg1, strips->bg2}) {
            if (const Rect area = strip->WorldBounds(); area.Overlaps(view)) pieces[&*strip] = area;
        }
    }
    return pieces;
}

std::string Where(Vec2 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.y); }

void CheckNoGap(const Rect& view) {
    const auto& tiles = GameManager::instance->worldManager->tiles;
    for (int i = 0; i <= kSamples; ++i) {
        for (int j = 0; j <= kSamples; ++j) {
            const Vec2 point = view.min + Vec2{view.Size().x * i / kSamples, view.Size().y * j / kSamples};
            const bool covered = std::ranges::any_of(
                tiles, [point](const Ref<TerrainTile>& tile) { return TileRect(tile).Contains(point); });
            if (!covered) Driver::Fail("no ground at " + Where(point));
        }
    }
}

// Holds the stick until the hero is that many tiles away, and fails on a frame that shows bare ground or a piece of
// ground that moved in sight.
void Walk(Driver& driver, const Line& line) {
    if (!GameManager::instance) Driver::Fail("there is no run");
    const Vec2 way = Vec2{line.Float(0), line.Float(1)}.Normalized();
    const float distance = line.Float(2) * kTileSize;
    const Ref<Object> hero = GameManager::instance->playerTransform;
    const Vec2 start = hero->Position().XY();
    std::map<const Object*, Rect> shown = GroundInView(Camera::Main()->WorldBounds());
    driver.HoldStick(way);
    // A hero slower than a unit a second is stuck.
    int framesLeft = static_cast<int>((Driver::kPatience + distance) * 60);
    for (float walked = 0; walked < distance; walked = Dot(hero->Position().XY() - start, way)) {
        if (--framesLeft < 0) Driver::Fail(fmt::format("the hero got only {:.1f} tiles far", walked / kTileSize));
        driver.PlayFrames();
        const Rect view = Camera::Main()->WorldBounds();
        CheckNoGap(view);
        std::map<const Object*, Rect> now = GroundInView(view);
        for (const auto& [piece, area] : now) {
            if (shown.contains(piece) && shown.at(piece) != area) {
                Driver::Fail(fmt::format("{} jumped in sight from {} to {}", piece->Name(), Where(shown.at(piece).min),
                                         Where(area.min)));
            }
        }
        shown = std::move(now);
    }
    driver.ReleaseStick();
}

const DriveCommand walk{"walk", "X Y TILES", Walk};

}  // namespace
