#include "engine/render/draw_offset.h"

#include <vector>

#include "engine/base/game_static.h"
#include "engine/scene/object.h"

namespace {

struct Entry {
    EntityId owner;
    Vec2 offset;
};

GameStatic<std::vector<Entry>> entries;  // by the index of the object's id

}  // namespace

void DrawOffset::Set(const Object& object, Vec2 offset) {
    const EntityId id = object.Id();
    if (id.index >= entries->size()) entries->resize(id.index + 1);
    (*entries)[id.index] = {id, offset};
}

Vec2 DrawOffset::Of(const Object& object) {
    for (const Object* next = &object; next; next = next->Parent().Get()) {
        const EntityId id = next->Id();
        if (id.index >= entries->size()) continue;
        const Entry& entry = (*entries)[id.index];
        if (entry.owner == id && entry.offset != Vec2()) return entry.offset;
    }
    return {};
}
