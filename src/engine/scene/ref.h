// The only stored pointer to an object or a component.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

class Entity;

// Which entity is meant: a slot, and which of the slot's lives.
struct EntityId {
    std::uint32_t index = 0, generation = 0;

    Entity* Find() const {
        return index < slotCount && slots[index].generation == generation ? slots[index].entity : nullptr;
    }
    bool operator==(const EntityId&) const = default;
    // Where Find looks, for a loop that asks for it some turns ahead; null when there is no such slot.
    const void* SlotAddress() const { return index < slotCount ? &slots[index] : nullptr; }

private:
    friend class Entity;
    struct Slot {
        Entity* entity;
        std::uint32_t generation;
    };
    static inline Slot* slots = nullptr;
    static inline std::size_t slotCount = 0;
};

// What objects and components have in common: an identity, an age and an end.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    EntityId Id() const { return id; }
    // Rises in the order of creation.
    std::uint64_t Serial() const { return serial; }
    // True from the call of Destroy on; Refs stay usable until the frame's end.
    bool IsDestroyed() const { return destroyed; }
    // "Scene/Parent/Child", for messages.
    virtual std::string Path() const = 0;

protected:
    Entity();
    bool destroyed = false;

private:
    EntityId id;
    std::uint64_t serial;
};

[[noreturn]] void ThrowEmptyRef();

// Tests false once its target is gone, and using it then throws. T may be an interface of a component.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(EntityId id) : id(id) {}
    template <class U>
        requires std::is_convertible_v<U*, const T*>
    Ref(U* target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Entity, U>) {
            id = target->Id();
        } else {
            id = dynamic_cast<const Entity&>(*target).Id();
        }
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : id(other.Id()) {}

    // Null when the target is gone. Do not keep the pointer past the current step.
    T* Get() const {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(id.Find());
        } else {
            return dynamic_cast<T*>(id.Find());
        }
    }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef();
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return id.Find() != nullptr; }
    // Still there, and Destroy was not called on it either.
    bool IsAlive() const {
        const Entity* target = id.Find();
        return target && !target->IsDestroyed();
    }

    // The same target as another class; empty when it is none of that class.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(id.Find()) ? Ref<U>(id) : Ref<U>();
    }
    EntityId Id() const { return id; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id.Find() == other.Id().Find();
    }
    bool operator==(const Entity* other) const { return id.Find() == other; }

private:
    EntityId id;
};

template <class U>
Ref(U*) -> Ref<std::remove_const_t<U>>;

// A hold on what a component reaches every step, by address, where a Ref would look it up in the table of entities.
// Whoever owns the target keeps `held` true to it, emptying it when the target goes. It is never copied.
template <class T>
class AddressHold {
public:
    AddressHold() = default;
    AddressHold(const AddressHold&) = delete;
    AddressHold& operator=(const AddressHold&) = delete;

    T* Get() const { return held; }
    T* operator->() const {
        if (!held) ThrowEmptyRef();
        return held;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return held != nullptr; }

protected:
    ~AddressHold() = default;
    T* held = nullptr;
};
