/*
 * Keeps the offset in the object itself; a zero one counts as unset, so the lookup climbs on to
 * the parent.
 */
#include "engine/render/draw_offset.h"

void DrawOffset::Set(Object& object, Vec2 offset) { object.drawOffset = offset; }

Vec2 DrawOffset::Of(const Object& object) {
    for (const Object* next = &object; next; next = next->ParentPointer()) {
        if (next->drawOffset != Vec2()) return next->drawOffset;
    }
    return {};
}
