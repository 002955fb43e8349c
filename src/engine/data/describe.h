// One declaration in a class names what data may set or call.
//
//     class Door : public Component {
//         DESCRIBE(Door, Component, FIELDS(speed, label), STATE(isOpen), ACTIONS(Open))
//     };
//     REGISTER(Door)   // in the .cpp, where the types of the fields must be complete
//
//     struct Price { int gems = 0;  DESCRIBE_RECORD(Price, FIELDS(gems)) };   // needs no REGISTER
//
// FIELDS are authored and serialised, in order; STATE is only copied and shown to the driver; anything else is not
// even copied. A field is a bool, int, int64_t, float, double, string, ENUM, Vec2, Vec3, Color, Sprite, Ref, Shared,
// Calls or record, or a vector or map of these. An action takes one such value or none, and may be a Routine.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/shared.h"
#include "engine/data/enum.h"
#include "engine/data/value_type.h"
#include "engine/scene/routine.h"

// Maps C++ types to ValueType tables, through which data can be read, copied and called without
// knowing the static type. TypeOf asks MakeType, which takes the table from the matching Traits
// and adds the assignment. The macros at the end generate calls to a Describer, which pairs each
// member's name with its type and address, and wraps each action in a function that takes an
// Entity. Values travel as void pointers, so a pointer must be used only with the table of its own
// type.
class Calls;

// Declared ahead of the traits: the containers store the address of this function, not its result,
// so an element's type is looked up only when someone asks for it.
template <class T>
const ValueType& TypeOf();

namespace describing {

using Kind = ValueType::Kind;

template <class T>
struct Traits {
    // The assertion at the end depends on T, so it fires only for a type that matched no branch
    // and no specialisation.
    static constexpr ValueType Make() {
        if constexpr (std::is_same_v<T, bool>)
            return {Kind::Bool};
        else if constexpr (std::is_same_v<T, int>)
            return {Kind::Int};
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return {Kind::Long};
        else if constexpr (std::is_same_v<T, float>)
            return {Kind::Float};
        else if constexpr (std::is_same_v<T, double>)
            return {Kind::Double};
        else if constexpr (std::is_same_v<T, std::string>)
            return {Kind::Text};
        else if constexpr (std::is_same_v<T, Vec2>)
            return {Kind::Vec2};
        else if constexpr (std::is_same_v<T, Vec3>)
            return {Kind::Vec3};
        else if constexpr (std::is_same_v<T, Color>)
            return {Kind::Color};
        else if constexpr (std::is_same_v<T, Calls>)
            return {Kind::Calls};
        else
            static_assert(sizeof(T) == 0, "This type cannot be described: leave the field out of FIELDS and STATE");
    }
};

template <NamedEnum E>
struct Traits<E> {
    static constexpr ValueType Make() {
        return {.kind = Kind::Enum, .name = SourceOfEnum(E{}).name, .entries = EnumEntries<E>};
    }
};

// Matches any type with a static FromText whose result has a ToText. A type that also has
// kRecordName would match two specialisations and fail to compile as ambiguous.
template <class T>
    requires requires(std::string_view text) { T::FromText(text).ToText(); }
struct Traits<T> {
    static constexpr ValueType Make() {
        return {.kind = Kind::Named,
                .fromText = [](void* value, std::string_view text) { *static_cast<T*>(value) = T::FromText(text); },
                .toText = [](const void* value) -> std::string { return static_cast<const T*>(value)->ToText(); }};
    }
};

struct Describer;

template <class T>
    requires requires { T::kRecordName; }
struct Traits<T> {
    // Only declared here, since its body needs the complete Describer.
    static void Describe(void* record, Description& description);
    static constexpr ValueType Make() { return {.kind = Kind::Record, .name = T::kRecordName, .describe = Describe}; }
};

template <class T>
struct Traits<std::vector<T>> {
    static std::vector<T>& List(void* list) { return *static_cast<std::vector<T>*>(list); }
    static void ForEach(void* list, const ValueType::Visitor& visit) {
        for (auto&& item : List(list)) {
            // A vector<bool> packs its items and has no bool to point to. The visitor gets a copy,
            // which is written back afterwards so that its changes are kept.
            if constexpr (std::is_same_v<T, bool>) {
                bool unpacked = item;
                visit(nullptr, &unpacked);
                item = unpacked;
            } else {
                visit(nullptr, &item);
            }
        }
    }
    // The key filler goes unused, as a list has no keys. The item is filled before it is added, so
    // a filler that throws leaves the list as it was.
    static void Add(void* list, const ValueType::Filler&, const ValueType::Filler& fill) {
        T item{};
        fill(&item);
        List(list).push_back(std::move(item));
    }
    static constexpr ValueType Make() {
        return {.kind = Kind::List,
                .element = TypeOf<T>,
                .clear = [](void* list) { List(list).clear(); },
                .forEach = ForEach,
                .add = Add,
                .size = [](const void* list) { return static_cast<const std::vector<T>*>(list)->size(); }};
    }
};

template <class K, class T>
struct Traits<std::map<K, T>> {
    static std::map<K, T>& Map(void* map) { return *static_cast<std::map<K, T>*>(map); }
    static void ForEach(void* map, const ValueType::Visitor& visit) {
        // The key is passed without its const to fit the visitor's signature. A visitor must not
        // change it, or the order of the map would break.
        for (auto& [key, item] : Map(map)) visit(const_cast<K*>(&key), &item);
    }
    static void Add(void* map, const ValueType::Filler& fillKey, const ValueType::Filler& fillValue) {
        K key{};
        fillKey(&key);
        // A key that is already present gets no second entry: the filler runs on the existing
        // value and works over what it holds.
        fillValue(&Map(map)[key]);
    }
    static constexpr ValueType Make() {
        return {.kind = Kind::Map,
                .element = TypeOf<T>,
                .key = TypeOf<K>,
                .clear = [](void* map) { Map(map).clear(); },
                .forEach = ForEach,
                .add = Add,
                .size = [](const void* map) { return static_cast<const std::map<K, T>*>(map)->size(); }};
    }
};

template <class T>
struct Traits<Shared<T>> {
    static Shared<T>& Of(void* shared) { return *static_cast<Shared<T>*>(shared); }
    // A Shared acts as a list of no or one item. The visitor gets the record itself, so its
    // changes are seen by every owner.
    static void ForEach(void* shared, const ValueType::Visitor& visit) {
        if (Of(shared)) visit(nullptr, Of(shared).get());
    }
    static void Add(void* shared, const ValueType::Filler&, const ValueType::Filler& fill) {
        // Puts a fresh record in place instead of filling the present one, which other owners may
        // still hold.
        Of(shared) = MakeShared<T>();
        fill(Of(shared).get());
    }
    static void Share(void* shared, const std::shared_ptr<void>& record) {
        // The cast is unchecked, so the record must be a T, as one from this type's make is.
        // Ownership is shared with the pointer passed in.
        Of(shared) = std::static_pointer_cast<T>(record);
    }
    static constexpr ValueType Make() {
        return {
            .kind = Kind::Shared,
            .element = TypeOf<T>,
            .clear = [](void* shared) { Of(shared).reset(); },
            .forEach = ForEach,
            .add = Add,
            .size = [](const void* shared) -> std::size_t { return *static_cast<const Shared<T>*>(shared) ? 1 : 0; },
            .make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
            .share = Share};
    }
};

template <class T>
struct Traits<Ref<T>> {
    static constexpr ValueType Make() {
        // The dynamic_cast needs T to be a complete type wherever this table is built.
        return {.kind = Kind::Ref, .accepts = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; }};
    }
};

template <class T>
constexpr ValueType MakeType() {
    ValueType type = Traits<T>::Make();
    // Ordinary copy assignment, so the meaning follows the type: a vector copies its items, while
    // a Shared then points to the same record as its source.
    type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    return type;
}

// Left undefined, so a method that fits none of the forms below, such as one with two parameters,
// does not compile as an action.
template <class Method>
struct ArgumentOf;
template <class Result, class Class>
struct ArgumentOf<Result (Class::*)()> {
    using Type = void;
};
template <class Result, class Class>
struct ArgumentOf<Result (Class::*)() const> {
    using Type = void;
};
template <class Result, class Class, class Argument>
struct ArgumentOf<Result (Class::*)(Argument)> {
    using Type = std::remove_cvref_t<Argument>;
};

template <auto method, class Target, class... Arguments>
void CallAction(Target& target, Arguments&... arguments) {
    // The call inside decltype is never run; it only yields the result type. A Routine is handed
    // to the target's Start, and any other result is dropped.
    if constexpr (std::is_same_v<decltype((target.*method)(arguments...)), Routine>) {
        target.Start((target.*method)(arguments...));
    } else {
        (void)(target.*method)(arguments...);
    }
}

struct Describer {
    template <class... Values>
    void Fields(bool authored, std::string_view names, Values&... values) {
        // Keeps the order of the names, which arrive as one text, since the two are matched by
        // position. The addresses point into the object being described, so the entries are valid
        // no longer than it is.
        const Field unnamed[] = {{{}, &TypeOf<Values>(), &values, authored}...};
        description.AddFields(names, authored, unnamed);
    }

    template <class Class, auto method>
    void AddAction(std::string_view name) {
        using Argument = typename ArgumentOf<decltype(method)>::Type;
        // Spares the first few regrowths; more than 16 actions still fit.
        if (description.actions.empty()) description.actions.reserve(16);
        if constexpr (std::is_void_v<Argument>) {
            // A null type marks an action without an argument, and the filler is then ignored.
            description.actions.push_back({name, nullptr, [](Entity& target, const ValueType::Filler&) {
                                               // Unchecked, so the caller must pass an entity that
                                               // really is a Class.
                                               CallAction<method>(static_cast<Class&>(target));
                                           }});
        } else {
            description.actions.push_back(
                {name, &TypeOf<Argument>(), [](Entity& target, const ValueType::Filler& fill) {
                     // Starts from a default value, which the filler then sets, so the method sees
                     // the default for whatever the filler leaves alone.
                     Argument argument{};
                     fill(&argument);
                     CallAction<method>(static_cast<Class&>(target), argument);
                 }});
        }
    }

    Description& description;
};

template <class T>
    requires requires { T::kRecordName; }
void Traits<T>::Describe(void* record, Description& description) {
    Describer describer{description};
    // DescribeOwn comes from DESCRIBE_RECORD and runs on this very instance, which is how the
    // fields get their addresses.
    static_cast<T*>(record)->DescribeOwn(describer);
}

}  // namespace describing

template <class T>
const ValueType& TypeOf() {
    // Built at compile time, once for each T, so the reference and any pointer made from it stay
    // valid for the whole run.
    static constexpr ValueType type = describing::MakeType<T>();
    return type;
}

// FIELDS(speed, label) becomes Fields(true, "speed, label", speed, label), so names and values
// cannot drift apart.
#define FIELDS(...) describer_.Fields(true, #__VA_ARGS__, __VA_ARGS__)
#define STATE(...) describer_.Fields(false, #__VA_ARGS__, __VA_ARGS__)
// Each generated call ends in a comma, and the closing void() gives the last one something to
// stand before. Self has to name the class at the place of use.
#define ACTIONS(...) (DESCRIBING_RESCAN(DESCRIBING_ACTIONS(__VA_ARGS__)) void())

// Several groups such as FIELDS(...), STATE(...) become one comma expression, run from left to
// right.
#define DESCRIBE_RECORD(Type, ...)                             \
    static constexpr std::string_view kRecordName = #Type;     \
    template <class Describer>                                 \
    void DescribeOwn([[maybe_unused]] Describer& describer_) { \
        __VA_ARGS__;                                           \
    }

// Walks a list of up to 80 names by making the preprocessor look at its own output again.
#define DESCRIBING_ACTIONS(name, ...) \
    describer_.template AddAction<Self, &Self::name>(#name), __VA_OPT__(DESCRIBING_AGAIN DESCRIBING_PARENS(__VA_ARGS__))
// A macro is not expanded inside its own expansion. Here the name and its parentheses are set
// apart, so they meet only on a later scan: ACTIONS(Open, Close) yields the call for Open first,
// and the next scan turns the rest into DESCRIBING_ACTIONS(Close).
#define DESCRIBING_AGAIN() DESCRIBING_ACTIONS
#define DESCRIBING_PARENS ()
// Each level nests four of the level below, and each nesting is one more scan. The number of scans
// limits how many names a list may have, so a longer list needs a further level.
#define DESCRIBING_RESCAN(...) DESCRIBING_16(DESCRIBING_16(DESCRIBING_16(DESCRIBING_16(__VA_ARGS__))))
#define DESCRIBING_16(...) DESCRIBING_4(DESCRIBING_4(DESCRIBING_4(DESCRIBING_4(__VA_ARGS__))))
#define DESCRIBING_4(...) DESCRIBING_1(DESCRIBING_1(DESCRIBING_1(DESCRIBING_1(__VA_ARGS__))))
#define DESCRIBING_1(...) __VA_ARGS__
