// Lets an object be drawn a little away from where it is, as a body is between two physics steps.
// Its children and a camera that follows it go along; no rule ever sees the offset.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/object.h"

class DrawOffset {
public:
    // In world units. It holds until it is set again.
    static void Set(Object& object, Vec2 offset);
    // That of the object, or of the nearest parent that has one.
    static Vec2 Of(const Object& object);
    // The object's own, for a walk that visits the parents anyway.
    static Vec2 OwnOf(const Object& object) { return object.drawOffset; }
};
