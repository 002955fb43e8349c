/*
 * Answers searches by name, path, tag or class from lists that are kept up to date as things come
 * and go, so no search walks the scene trees. Indexes::Add and Remove maintain the lists, each
 * sorted by Serial. A ComponentIndex fills itself from the components already present when it is
 * built, and later ones reach it through their class's Family.
 */
#include "engine/scene/find.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/scene/indexes.h"

namespace {

using ObjectsByText = std::map<std::string, std::vector<Object*>, std::less<>>;
ObjectsByText byName, byTag;

// The active components of one exact class, and the indexes that this class belongs in.
struct Family {
    // Members share one exact class, so a test on one of them holds for the whole family.
    // indexesAsked counts how far into allIndexes the class has been tested.
    std::vector<Component*> members;
    std::vector<ComponentIndex*> indexes;
    std::size_t indexesAsked = 0;
};
std::unordered_map<const std::type_info*, Family> families;
std::vector<ComponentIndex*> allIndexes;

// Something reactivated can be older than what is listed, so appending would break the order: 5
// goes between 3 and 7.
template <class T>
void InsertInOrder(std::vector<T*>& list, T& entity) {
    list.insert(std::ranges::upper_bound(list, entity.Serial(), {}, &Entity::Serial), &entity);
}

template <class T>
void EraseInOrder(std::vector<T*>& list, T& entity) {
    const auto place = std::ranges::lower_bound(list, entity.Serial(), {}, &Entity::Serial);
    if (place != list.end() && *place == &entity) list.erase(place);
}

std::span<Object* const> Lookup(const ObjectsByText& objects, std::string_view text) {
    const auto entry = objects.find(text);
    return entry == objects.end() ? std::span<Object* const>() : entry->second;
}

std::string_view LastName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// Matches from the end: "Canvas/Button" needs an object named Button whose parent matches
// "Canvas". Running out of parents first is a mismatch.
bool EndsWithPath(Ref<Object> object, std::string_view path) {
    const std::string_view name = LastName(path);
    if (!object || object->Name() != name) return false;
    return name.size() == path.size() || EndsWithPath(object->Parent(), path.substr(0, path.size() - name.size() - 1));
}

}  // namespace

ComponentIndex::ComponentIndex(Test matches) : matches(matches) {
    allIndexes.push_back(this);
    for (auto& [type, family] : families) {
        if (family.members.empty()) continue;  // it is asked when it has a member again
        family.indexesAsked = allIndexes.size();
        if (!matches(*family.members.front())) continue;
        family.indexes.push_back(this);
        components.insert(components.end(), family.members.begin(), family.members.end());
    }
    // Each family came in sorted, but they were appended one after another.
    std::ranges::sort(components, {}, &Entity::Serial);
}

void Indexes::Add(Object& object) {
    InsertInOrder(byName[object.Name()], object);
    if (!object.Tag().empty()) InsertInOrder(byTag[object.Tag()], object);
}

// The lists are found by the object's current name and tag, so these must still be the ones it was
// added under.
void Indexes::Remove(Object& object) {
    EraseInOrder(byName[object.Name()], object);
    if (!object.Tag().empty()) EraseInOrder(byTag[object.Tag()], object);
}

void Indexes::Add(Component& component) {
    Family& family = families[&typeid(component)];
    // Catches up with indexes built while this family had no members, before the component is
    // inserted.
    for (; family.indexesAsked < allIndexes.size(); ++family.indexesAsked) {
        ComponentIndex* index = allIndexes[family.indexesAsked];
        if (index->matches(component)) family.indexes.push_back(index);
    }
    InsertInOrder(family.members, component);
    for (ComponentIndex* index : family.indexes) InsertInOrder(index->components, component);
}

void Indexes::Remove(Component& component) {
    Family& family = families[&typeid(component)];
    EraseInOrder(family.members, component);
    for (ComponentIndex* index : family.indexes) EraseInOrder(index->components, component);
}

Ref<Object> FindObject(std::string_view name) {
    for (Object* object : Lookup(byName, LastName(name))) {
        if (EndsWithPath(object, name)) return object;
    }
    return {};
}

std::vector<Ref<Object>> FindObjects(std::string_view name) {
    std::vector<Ref<Object>> found;
    for (Object* object : Lookup(byName, LastName(name))) {
        if (EndsWithPath(object, name)) found.emplace_back(object);
    }
    return found;
}

Ref<Object> FindWithTag(std::string_view tag) {
    const auto objects = Lookup(byTag, tag);
    return objects.empty() ? nullptr : objects.front();
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    const auto objects = Lookup(byTag, tag);
    return {objects.begin(), objects.end()};
}
