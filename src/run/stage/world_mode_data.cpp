/*
 * Derives a stage's openness and picture paths from its fields: name "card" gives worlds/, the
 * land, then /card.
 */
#include "run/stage/world_mode_data.h"

#include <fmt/core.h>

bool WorldModeData::IsStrip() const {
    return worldMode == GlobalEnum::WorldMode::Horizontal || worldMode == GlobalEnum::WorldMode::Vertical;
}

Sprite WorldModeData::LandPicture(std::string_view name) const {
    return Sprite::FromText(fmt::format("worlds/{}/{}", land, name));
}
