// What stands lower on the field is drawn in front.
#pragma once

#include "engine/scene/object.h"

inline float DepthAt(float y) { return y / 100; }

inline void SetDepthByHeight(Object& object) {
    const Vec2 place = object.Position().XY();
    object.SetPosition({place, DepthAt(place.y)});
}
