#include "engine/scene/ref.h"

#include <new>
#include <stdexcept>
#include <vector>

#include "engine/base/block_pool.h"

// Under the address sanitizer each entity is a heap block of its own, so that a use after its deletion, or past its
// end, is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define ENTITIES_ON_THE_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENTITIES_ON_THE_HEAP 1
#endif
#endif

namespace {

// The slots outlast an engine, so that a static Ref of one game can never point into the next.
std::vector<std::uint32_t>& FreeSlots() {
    static auto* free = new std::vector<std::uint32_t>;
    return *free;
}

std::uint64_t nextSerial = 0;

#ifndef ENTITIES_ON_THE_HEAP
// Never deleted, so that an entity that outlives the statics can still go.
BlockPools& EntityPools() {
    static auto* pools = new BlockPools;
    return *pools;
}
#endif

}  // namespace

void* Entity::operator new(std::size_t size) {
#ifdef ENTITIES_ON_THE_HEAP
    return ::operator new(size);
#else
    return EntityPools().Allocate(size);
#endif
}

void Entity::operator delete(void* entity, std::size_t size) {
#ifdef ENTITIES_ON_THE_HEAP
    ::operator delete(entity, size);
#else
    EntityPools().Free(entity, size);
#endif
}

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
