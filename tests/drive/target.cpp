/*
 * Reads, writes and calls things in the running game by a textual address such as
 * "Panel/Shop.items[2].price". The address is split into an object, a type and steps; the loaded
 * scenes are searched for the match, and Walk goes down one step at a time until none is left. It
 * then hands the value to a callback, which shows it as text or overwrites it. Addresses that
 * start with the preference mark skip all this and go to the stored preferences. Pointers given to
 * a callback hold only during the call.
 */
#include "drive/target.h"

#include <fmt/core.h>

#include <span>

#include "drive/driver.h"
#include "engine/data/assets.h"
#include "engine/scene/calls.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/strings.h"

namespace {

using Kind = ValueType::Kind;
using Steps = std::span<const std::string>;
// `stored` is false for a value that was only worked out, such as a list's size.
using Use = std::function<void(const ValueType& type, void* value, bool stored)>;

constexpr std::string_view kPrefMark = "pref.";

// ---- Finding the component

struct Address {
    // An empty object means that the type may sit on any object.
    std::string object, type;
    std::vector<std::string> steps;
};

Address ParseAddress(const std::string& target) {
    // Only a slash before the first bracket parts the object from the type, so a map key may hold
    // slashes. "Canvas/Panel/Shop.items[2].price" gives the object "Canvas/Panel", the type "Shop"
    // and the steps "items", "2" and "price".
    const std::size_t slash = target.rfind('/', target.find('['));
    const bool hasObject = slash != target.npos;
    const std::string path = hasObject ? target.substr(slash + 1) : target;
    // Brackets become dots, so an index or key is a step like a member. A dot inside a key would
    // split it too.
    const std::vector<std::string> steps = SplitNonEmpty(ReplaceAll(ReplaceAll(path, "[", "."), "]", ""), '.');
    if (steps.size() < 2) Driver::Fail("expected [object/]Type.member, not " + target);
    return {hasObject ? target.substr(0, slash) : "", steps.front(), {steps.begin() + 1, steps.end()}};
}

Entity* MatchOn(Object& object, const Address& address) {
    // The slash put before both sides makes whole names match: "Panel" finds "Canvas/Panel" but
    // not "Canvas/SidePanel".
    if (!address.object.empty() && !("/" + object.Path()).ends_with("/" + address.object)) return nullptr;
    // "Object" stands for the object itself and is no component class, so it is answered before
    // the lookup.
    if (address.type == "Object") return &object;
    const ComponentType* type = ComponentType::Find(address.type);
    if (!type) Driver::Fail("there is no class " + address.type);
    for (const auto& component : object.Components()) {
        if (!component->IsDestroyed() && component->GetType().Is(*type)) return component.get();
    }
    return nullptr;
}

// Depth first, with the object itself before its children. Without includeInactive, an inactive
// object hides everything below it.
Entity* MatchBelow(Object& object, const Address& address, bool includeInactive) {
    if (!includeInactive && !object.IsActive()) return nullptr;
    if (Entity* own = MatchOn(object, address)) return own;
    for (Object* child : object.ChildSpan()) {
        if (Entity* found = MatchBelow(*child, address, includeInactive)) return found;
    }
    return nullptr;
}

Entity& EntityAt(const Address& address) {
    // The active objects are searched through all scenes first, so an inactive match is taken only
    // when there is no active one.
    for (const bool includeInactive : {false, true}) {
        for (const Ref<Object>& top : Scenes::TopObjects()) {
            if (Entity* found = MatchBelow(*top, address, includeInactive)) return *found;
        }
    }
    Driver::Fail(fmt::format("no {} is loaded{}", address.type, address.object.empty() ? "" : " at " + address.object));
}

// ---- Walking down to the value. It is handed to a callback, since an element of a list of bools has no address.

void Walk(const ValueType& type, void* value, bool stored, Steps steps, const Use& use);

// The value is a copy that lives until the callback returns. Marking it as not stored makes
// WriteTarget refuse it, since a write would change only the copy.
template <class T>
void WalkComputed(T value, Steps steps, const Use& use) {
    Walk(TypeOf<T>(), &value, false, steps, use);
}

void WalkFields(const Description& description, Steps steps, const Use& use) {
    if (const Field* field = description.FindField(steps.front())) {
        return Walk(*field->type, field->value, true, steps.subspan(1), use);
    }
    std::vector<std::string> names;
    for (const Field& field : description.fields) names.emplace_back(field.name);
    // Listing the fields lets a script's author correct a misspelt name from the message alone.
    Driver::Fail(fmt::format("there is no field \"{}\"; there are: {}", steps.front(), Join(names, " ")));
}

void WalkObject(const Object& object, Steps steps, const Use& use) {
    const std::string& name = steps.front();
    const Steps rest = steps.subspan(1);
    if (name == "name") return WalkComputed(object.Name(), rest, use);
    if (name == "active") return WalkComputed(object.IsActive(), rest, use);
    if (name == "position") return WalkComputed(object.Position(), rest, use);
    if (name == "scale") return WalkComputed(object.Scale(), rest, use);
    if (name == "childCount") return WalkComputed(object.ChildCount(), rest, use);
    Driver::Fail("an object has name, active, position, scale and childCount, but no " + name);
}

void WalkEntity(Entity* entity, Steps steps, const Use& use) {
    if (!entity) Driver::Fail("the reference before \"" + steps.front() + "\" is empty");
    auto* component = dynamic_cast<Component*>(entity);
    // An entity that is no component is an object, which has a fixed set of readable members and
    // no described fields.
    if (!component) return WalkObject(static_cast<Object&>(*entity), steps, use);
    // Leads from a component back to its object. The reference is walked like any other, so
    // "Shop.object.name" ends in WalkObject.
    if (steps.front() == "object") return WalkComputed(Ref<Object>(component->object), steps.subspan(1), use);
    Description description;
    component->Describe(description);
    WalkFields(description, steps, use);
}

void WalkElement(const ValueType& type, void* container, Steps steps, const Use& use) {
    const int size = static_cast<int>(type.size(container));
    // Taken before the elements are looked at, and worked out, so it can only be read.
    if (steps.front() == "size") return WalkComputed(size, steps.subspan(1), use);
    int index = 0;
    bool found = false;
    type.forEach(container, [&](void* key, void* element) {
        // A list gives no key, so its elements are counted from 0; a map's key is compared by its
        // text. The counter moves on only for lists.
        if ((key ? ValueToText(type.key(), key) : std::to_string(index++)) != steps.front()) return;
        found = true;
        Walk(type.element(), element, true, steps.subspan(1), use);
    });
    // The search ends in a callback, so a miss shows only by the flag.
    if (!found) Driver::Fail(fmt::format("there is no element {} among {}", steps.front(), size));
}

// Returns a reference into the vector, so that a write to "x" changes the vector itself. Values of
// other kinds have no members and fail here.
float& AxisOf(const ValueType& type, void* vector, const std::string& name) {
    if (type.kind == Kind::Vec2 && name == "x") return static_cast<Vec2*>(vector)->x;
    if (type.kind == Kind::Vec2 && name == "y") return static_cast<Vec2*>(vector)->y;
    if (type.kind == Kind::Vec3 && name == "x") return static_cast<Vec3*>(vector)->x;
    if (type.kind == Kind::Vec3 && name == "y") return static_cast<Vec3*>(vector)->y;
    if (type.kind == Kind::Vec3 && name == "z") return static_cast<Vec3*>(vector)->z;
    Driver::Fail("the value has no member " + name);
}

void Walk(const ValueType& type, void* value, bool stored, Steps steps, const Use& use) {
    // No step is left, so this is the value the address means.
    if (steps.empty()) return use(type, value, stored);
    switch (type.kind) {
        case Kind::Record: return WalkFields(DescribeRecord(type, value), steps, use);
        case Kind::List:
        case Kind::Map: return WalkElement(type, value, steps, use);
        // The reference holds an id, and Find gives the entity behind it; WalkEntity reports an
        // empty one.
        case Kind::Ref: return WalkEntity(static_cast<EntityId*>(value)->Find(), steps, use);
        case Kind::Shared:
            if (type.size(value) == 0) Driver::Fail("the record before \"" + steps.front() + "\" is empty");
            // Passing through to the record uses up no step: the same steps go on to its fields.
            return type.forEach(value, [&](void*, void* record) { Walk(type.element(), record, true, steps, use); });
        // An axis is stored only if its vector is: "Object.position.x" is part of a computed copy
        // and stays read-only.
        default: return Walk(TypeOf<float>(), &AxisOf(type, value, steps.front()), stored, steps.subspan(1), use);
    }
}

void Visit(const std::string& target, const Use& use) {
    // The address must outlive the walk, since the steps are only a view into it.
    const Address address = ParseAddress(target);
    WalkEntity(&EntityAt(address), address.steps, use);
}

// ---- Values as text

std::string Show(const ValueType& type, void* value) {
    std::vector<std::string> parts;
    switch (type.kind) {
        case Kind::Record:
            for (const Field& field : DescribeRecord(type, value).fields) {
                parts.push_back(fmt::format("{}: {}", field.name, Show(*field.type, field.value)));
            }
            return "{" + Join(parts, ", ") + "}";
        case Kind::List:
        case Kind::Map:
        case Kind::Shared:
            // A map's elements carry a key and show as "key: value"; the others show the bare
            // value.
            type.forEach(value, [&](void* key, void* element) {
                parts.push_back((key ? Show(type.key(), key) + ": " : "") + Show(type.element(), element));
            });
            // A shared record shows as its content, without brackets, and an empty one as "none".
            if (type.kind == Kind::Shared) return parts.empty() ? "none" : parts.front();
            return type.kind == Kind::Map ? "{" + Join(parts, ", ") + "}" : "[" + Join(parts, ", ") + "]";
        case Kind::Ref: {
            const Entity* entity = static_cast<EntityId*>(value)->Find();
            // Only the path is shown, not the entity's fields, so references that lead back to
            // each other cannot make this run forever.
            return entity ? entity->Path() : "none";
        }
        case Kind::Calls: return fmt::format("{} calls", static_cast<Calls*>(value)->list.size());
        default: return ValueToText(type, value);
    }
}

// The value's looks decide its type: 3 is an int, 3.0 a float, and all else a text.
void WritePref(const std::string& key, const std::string& value) {
    double number = 0;
    if (!ReadNumber(value, number)) return Prefs::SetString(key, value);
    if (Contains(value, ".")) return Prefs::SetFloat(key, static_cast<float>(number));
    Prefs::SetInt(key, std::stoi(value));
}

}  // namespace

std::string ReadTarget(const std::string& target) {
    if (target.starts_with(kPrefMark)) {
        const std::string key = target.substr(kPrefMark.size());
        // A key that was never set reads as "none", so a script can check for that too.
        return Prefs::HasKey(key) ? Prefs::GetAsText(key) : "none";
    }
    std::string text;
    // Turned into text inside the callback, because a computed value is gone once Visit returns.
    Visit(target, [&](const ValueType& type, void* value, bool) { text = Show(type, value); });
    return text;
}

void WriteTarget(const std::string& target, const std::string& text) {
    if (target.starts_with(kPrefMark)) return WritePref(target.substr(kPrefMark.size()), text);
    Visit(target, [&](const ValueType& type, void* value, bool stored) {
        // Such as a list's size or an object's position.
        if (!stored) Driver::Fail(target + " can only be read");
        // A text is taken as it stands, so that characters with a meaning in YAML stay in it.
        // Other kinds are read as YAML, which also covers lists and records.
        type.kind == Kind::Text ? ValueFromText(type, value, text) : Assets::ReadYaml(type, value, text);
    });
}

void CallTarget(const std::string& target, const std::string& argument) {
    const Address address = ParseAddress(target);
    // An action is named directly on the component, so there is nothing to walk: "Shop.Open" is
    // fine, "Shop.items.Open" is not.
    if (address.steps.size() != 1) Driver::Fail("expected [object/]Type.Action, not " + target);
    CallAction(EntityAt(address), address.steps.front(), argument);
}
