// For code that does the same along x or along y.
#pragma once

#include "engine/scene/object.h"

inline float& Along(Vec2& vector, bool vertical) { return vertical ? vector.y : vector.x; }
inline float Along(const Vec2& vector, bool vertical) { return vertical ? vector.y : vector.x; }

// Anchors an object over that part of its parent. True when it was anchored otherwise.
inline bool AnchorAlong(Object& object, bool vertical, float from, float to) {
    UiRect rect = object.GetRect();
    Along(rect.anchorMin, vertical) = from;
    Along(rect.anchorMax, vertical) = to;
    if (rect == object.GetRect()) return false;
    object.SetRect(rect);
    return true;
}

// Where a screen position lies along an object's rectangle, from 0 to 1.
inline float FractionAlong(const Object& object, bool vertical, Vec2 screenPosition) {
    const Rect bounds = object.LocalBounds();
    const Vec2 local = object.LocalToWorld().Inverse().Point(screenPosition);
    return InverseLerp(Along(bounds.min, vertical), Along(bounds.max, vertical), Along(local, vertical));
}
