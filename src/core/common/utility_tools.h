// Odd jobs that the stages and their screens share.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/global_enum.h"
#include "engine/base/math.h"

class UtilityTools {
public:
    // What the player reads for a value. Throws for a number that names none.
    static std::string GetPrettyName(GlobalEnum::WorldMode e);
    template <NamedEnum E>
    static std::string GetPrettyName(E e) {
        std::string name = NameOf(e);
        if (!ParseEnum<E>(name)) throw std::out_of_range("No value has the number " + name);
        return name;
    }

    // A point on the border of the rectangle from -spawnArea to spawnArea, each edge being as likely.
    static Vec3 GenerateRandomPositionSquarePattern(Vec2 spawnArea);
    // Reads "mm:ss", and throws for anything else.
    static float TimeToSeconds(std::string_view timeStr);
};
