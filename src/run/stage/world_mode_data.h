// The definition of a stage. They are written in assets/data/stages: see docs/stages.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/global_enum.h"
#include "engine/render/sprite.h"
#include "equipment/items/equipment_info.h"
#include "run/stage/stage_event.h"
#include "run/world/terrain_tile.h"

struct WorldModeData {
    std::string worldName;
    GlobalEnum::WorldMode worldMode{};
    Vec3 cameraViewDistance;  // the size of GameManager's colliderBoundaries
    std::string sceneName;
    std::string timerDuration;  // "mm:ss"
    std::string bgmName;
    Shared<EventData> eventData;
    Shared<EventData> objectData;              // pickups and pots
    Ref<Object> worldIcon;                     // a template for the stage screens
    std::vector<Ref<TerrainTile>> worldTiles;  // templates, three to a row
    std::string trialCode;
    Shared<EquipmentInfo> equipmentInfo;  // the weapon that a trial lends
    std::string land;                     // the folder of its art below art/worlds

    // The world is open along one axis only.
    bool IsStrip() const;
    // One of the land's pictures, such as "card" or "ground".
    Sprite LandPicture(std::string_view name) const;

    DESCRIBE_RECORD(WorldModeData, FIELDS(worldName, worldMode, cameraViewDistance, sceneName, timerDuration, bgmName,
                                          eventData, objectData, worldIcon, worldTiles, trialCode, equipmentInfo, land))
};
