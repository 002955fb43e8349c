#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

namespace {

// The slots outlast an engine, so that a static Ref of one game can never point into the next.
std::vector<std::uint32_t>& FreeSlots() {
    static auto* free = new std::vector<std::uint32_t>;
    return *free;
}

std::uint64_t nextSerial = 0;

}  // namespace

Entity::Entity() : serial(++nextSerial) {
    static auto* slots = new std::vector<EntityId::Slot>;
    if (FreeSlots().empty()) {
        FreeSlots().push_back(static_cast<std::uint32_t>(slots->size()));
        slots->push_back({nullptr, 1});
        EntityId::slots = slots->data();
        EntityId::slotCount = slots->size();
    }
    id.index = FreeSlots().back();
    FreeSlots().pop_back();
    EntityId::slots[id.index].entity = this;
    id.generation = EntityId::slots[id.index].generation;
}

Entity::~Entity() {
    EntityId::slots[id.index] = {nullptr, id.generation + 1};
    FreeSlots().push_back(id.index);
}

void ThrowEmptyRef() { throw std::logic_error("a reference to a missing or destroyed object was used"); }
