// An avatar or a frame that the player may own.
#pragma once

#include "core/global_enum.h"
#include "engine/data/describe.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite.h"

struct AvatarAndFrameData {
    std::string id;
    Sprite icon;
    Shared<AnimationSet> anim;
    std::string description;
    GlobalEnum::AvatarFrameRequire avatarFrame{};
    std::string requireID;

    DESCRIBE_RECORD(AvatarAndFrameData, FIELDS(id, icon, anim, description, avatarFrame, requireID))
};
