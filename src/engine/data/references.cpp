/*
 * Turns the text of a reference or a call into entity ids and checked calls while an object is
 * being read. A path is walked from the top, from the holder, or from the nearest object with the
 * right name; the object found is then narrowed to itself or to a component that fits. A call
 * finds its target through the same path search and comes back to reference resolution when its
 * argument is a reference. No state is kept here: the place that is passed along decides where a
 * search starts and ends.
 */
#include "engine/data/references.h"

#include <fmt/core.h>

#include <deque>

#include "engine/data/object_reader.h"
#include "engine/data/words.h"
#include "engine/scene/lifecycle.h"

namespace {

constexpr std::string_view kTemplatePrefix = "templates/";

// A parentless object other than the top counts as lying directly below the top, so a detached
// holder still reaches the rest of the tree. Above the top comes null, which ends the upward
// loops.
Object* Above(Object& object, ReadingPlace place) {
    if (&object == place.top) return nullptr;
    return object.Parent() ? object.Parent().Get() : place.top;
}

// Breadth first below the holder, then below each of its parents in turn.
template <class Match>
auto Nearest(ReadingPlace place, Match match) -> decltype(match(*place.holder)) {
    // `searched` is the subtree finished in the round before; leaving it out of its parent's
    // children avoids visiting it twice. The scope itself is tested before anything below it.
    for (Object *scope = place.holder, *searched = nullptr; scope; searched = scope, scope = Above(*scope, place)) {
        for (std::deque<Object*> queue{scope}; !queue.empty(); queue.pop_front()) {
            if (const auto found = match(*queue.front())) return found;
            for (Object* child : queue.front()->ChildSpan()) {
                if (child != searched) queue.push_back(child);
            }
        }
    }
    return nullptr;
}

// An empty path gives back the object itself; a missing step, or one above the top, gives null.
Object* Follow(Object* object, std::string_view path, ReadingPlace place) {
    for (const std::string_view step : WordsOf(path, '/')) {
        if (!object) break;
        if (step == "..") {
            object = Above(*object, place);
        } else if (step != ".") {
            object = object->FindChild(step).Get();
        }
    }
    return object;
}

Object* FindByPath(std::string_view path, ReadingPlace place) {
    if (!place.holder) return nullptr;
    if (path.starts_with('/')) return Follow(place.top, path, place);
    if (path.starts_with('.')) return Follow(place.holder, path, place);
    const std::string_view first = path.substr(0, path.find('/'));
    // The rest of the path is followed inside the match, so for "Cards/Icon" a nearer "Cards"
    // without an "Icon" is passed over. A parentless object that is its own Lifecycle root does
    // not match by name.
    return Nearest(place, [&](Object& object) {
        const bool named = object.Name() == first && (object.Parent() || &object != &Lifecycle::RootOf(object));
        return named ? Follow(&object, path.substr(first.size()), place) : nullptr;
    });
}

Object& ResolveObject(const Node& node, std::string_view path, ReadingPlace place) {
    if (path.starts_with(kTemplatePrefix)) return ReadTemplate(path.substr(kTemplatePrefix.size()), node);
    Object* object = FindByPath(path, place);
    if (!object) node.Fail(fmt::format("there is no object \"{}\"", path));
    return *object;
}

Component* ComponentOf(Object& object, const ComponentType& type) {
    for (const auto& component : object.Components()) {
        if (component->GetType().Is(type)) return component.get();
    }
    return nullptr;
}

Component& RequireComponent(const Node& node, Object& object, const ComponentType& type) {
    Component* component = ComponentOf(object, type);
    if (!component) node.Fail(fmt::format("\"{}\" has no {}", object.Name(), type.name));
    return *component;
}

// The object itself is tried before its components. Among several components that fit, the first
// in the object's order wins.
EntityId Fitting(const Node& node, Object& object, const ValueType& type) {
    if (type.accepts(object)) return object.Id();
    for (const auto& component : object.Components()) {
        if (type.accepts(*component)) return component->Id();
    }
    node.Fail(fmt::format("\"{}\" has no component of the class that {} needs", object.Name(),
                          node.key.empty() ? "this list" : node.key));
}

// The holder's parents come before their other children: a card's button means its own card.
Component* NearestComponent(ReadingPlace place, const ComponentType& type) {
    for (Object* object = place.holder; object; object = Above(*object, place)) {
        if (Component* component = ComponentOf(*object, type)) return component;
    }
    return Nearest(place, [&](Object& object) { return ComponentOf(object, type); });
}

// Splits at the last slash: "Cards/Deck" is the component Deck on the object Cards, while a bare
// "Deck" is looked for around the holder. If that search finds none, the call keeps the type in
// place of a target.
void ChooseTarget(Calls::Call& call, const Node& node, std::string_view target, ReadingPlace place) {
    const std::size_t slash = target.rfind('/');
    const std::string_view className = target.substr(slash + 1);
    Object* object = slash == std::string_view::npos ? nullptr : &ResolveObject(node, target.substr(0, slash), place);
    if (className == "Object") {
        call.target = object ? object : place.holder;
        return;
    }
    const ComponentType* type = ComponentType::Find(className);
    if (!type) node.Fail(fmt::format("there is no component {}", className));
    call.target = object ? &RequireComponent(node, *object, *type) : NearestComponent(place, *type);
    if (!call.target) call.type = type;
}

void CheckAction(Calls::Call& call, const Node& node, ReadingPlace place) {
    if (call.type && !call.type->create) return;
    // Actions are read from a live entity, so a call that has just a type gets a temporary
    // component to describe. A type that cannot be created was let through unchecked above.
    const std::unique_ptr<Component> sample = call.type ? call.type->create() : nullptr;
    const Description description = DescribeEntity(sample ? *sample : *call.target);
    const Action* action = description.FindAction(call.action);
    if (!action) node.Fail(call.action + " is not among the ACTIONS of its class");
    if (call.argument.empty()) return;
    if (!action->argument) node.Fail(call.action + " takes no argument");
    if (action->argument->kind != ValueType::Kind::Ref) return;
    // The copy differs from the call's node in its text alone, so a failure is still reported
    // against that node. References are resolved now, while the place is known; arguments of other
    // kinds stay text.
    Node argument = node;
    argument.text = call.argument;
    call.referenceArgument = Ref<Entity>(ResolveReference(argument, *action->argument, place));
}

// The dot of "Class.Action": the first that stands between a letter or digit and a letter or "_".
std::size_t FindActionDot(std::string_view text) {
    // The bounds leave a character on both sides of the dot. In "../Deck.Draw" the first two dots
    // follow no letter or digit, so the third is taken.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const auto before = static_cast<unsigned char>(text[i - 1]);
        const auto after = static_cast<unsigned char>(text[i + 1]);
        if (text[i] == '.' && std::isalnum(before) && (std::isalpha(after) || after == '_')) return i;
    }
    return std::string_view::npos;
}

}  // namespace

EntityId ResolveReference(const Node& node, const ValueType& type, ReadingPlace place) {
    if (node.IsMap()) return Fitting(node, ReadDormantObject(node), type);
    const std::string text = node.AsText();
    if (text.empty()) return {};
    const std::size_t colon = text.rfind(':');
    // A colon selects a component, as in "Cards/Icon:Button", if a known class follows it.
    // Otherwise the whole text is taken as an object's path.
    const ComponentType* wanted = colon == std::string::npos ? nullptr : ComponentType::Find(text.substr(colon + 1));
    if (!wanted) return Fitting(node, ResolveObject(node, text, place), type);
    Component& component = RequireComponent(node, ResolveObject(node, text.substr(0, colon), place), *wanted);
    if (!type.accepts(component)) node.Fail(fmt::format("a {} does not fit here", wanted->name));
    return component.Id();
}

std::vector<EntityId> ResolveChildren(const Node& node, const ValueType& type, ReadingPlace place) {
    const std::string path = node.text.substr(0, node.text.size() - 2);
    std::vector<EntityId> ids;
    for (Object* child : ResolveObject(node, path, place).ChildSpan()) ids.push_back(Fitting(node, *child, type));
    return ids;
}

Calls::Call ResolveCall(const Node& node, ReadingPlace place) {
    const std::string text = node.AsText();
    const std::size_t dot = FindActionDot(text);
    if (dot == std::string::npos) node.Fail(fmt::format("\"{}\" is not of the form Class.Action", text));
    const std::size_t blank = text.find(' ', dot);
    // "Cards/Deck.Draw 3" has its dot at 10 and its blank at 15, so the action is the 4 characters
    // "Draw" and the argument "3". Without a blank the length is far too large, and substr stops
    // at the end of the text.
    Calls::Call call{.action = text.substr(dot + 1, blank - dot - 1)};
    if (blank != std::string::npos) call.argument = text.substr(blank + 1);
    ChooseTarget(call, node, std::string_view(text).substr(0, dot), place);
    CheckAction(call, node, place);
    return call;
}
