// What the engine knows about a C++ type at run time, so that one walker serves every class:
// scene loading, copying, typed JSON, the save format and the test driver.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

struct Description;

struct EnumEntry {
    std::string_view name;
    int value;
};

struct ValueType {
    enum class Kind {
        Bool,
        Int,
        Long,
        Float,
        Double,
        Text,
        Enum,
        Vec2,
        Vec3,
        Color,
        Named,
        Record,
        List,
        Map,
        Shared,
        Ref,
        Calls
    };
    // Receives a value's address. For a list `key` is null.
    using Visitor = std::function<void(void* key, void* value)>;
    using Filler = std::function<void(void* value)>;

    Kind kind;
    std::string_view name;  // of an enumeration or a record
    void (*assign)(void* to, const void* from) = nullptr;

    // Enum: the value is an int.
    std::span<const EnumEntry> (*entries)() = nullptr;

    // Named: a value that is written as one text, such as a Sprite. fromText throws when it names nothing.
    void (*fromText)(void* value, std::string_view text) = nullptr;
    std::string (*toText)(const void* value) = nullptr;

    // Record
    void (*describe)(void* record, Description& description) = nullptr;

    // List, Map and Shared. The element's type is asked for late, since a record may hold a list of its own kind.
    const ValueType& (*element)() = nullptr;
    const ValueType& (*key)() = nullptr;
    void (*clear)(void* container) = nullptr;
    void (*forEach)(void* container, const Visitor& visit) = nullptr;  // a Shared has no element or one
    void (*add)(void* container, const Filler& fillKey, const Filler& fillValue) = nullptr;  // a Shared is replaced
    std::size_t (*size)(const void* container) = nullptr;

    // Shared: makes a new record, and points a Shared at one.
    std::shared_ptr<void> (*make)() = nullptr;
    void (*share)(void* shared, const std::shared_ptr<void>& record) = nullptr;

    // Ref: the value is an EntityId.
    bool (*accepts)(Entity& entity) = nullptr;
};

struct Field {
    std::string_view name;
    const ValueType* type;
    void* value;
    bool authored;  // one of FIELDS, not of STATE
};

// A method that data may call by name.
struct Action {
    std::string_view name;
    const ValueType* argument;  // null when it takes none
    void (*invoke)(Entity& target, const ValueType::Filler& fillArgument);
};

// The fields of one live record or component, base class first, and its actions.
struct Description {
    std::vector<Field> fields;
    std::vector<Action> actions;

    const Field* FindField(std::string_view name) const;
    const Action* FindAction(std::string_view name) const;
    // `names` is the comma-separated list that the macro was given.
    void AddFields(std::string_view names, bool authored, std::span<const Field> unnamed);
};

Description DescribeRecord(const ValueType& type, void* record);

// A single value (no record or container) as assets write it, and back. FromText throws on a text that does not fit.
std::string ValueToText(const ValueType& type, const void* value);
void ValueFromText(const ValueType& type, void* value, std::string_view text);
