// Searches over all scenes. They see active objects only, in the order of creation, and are cheap enough for every
// frame.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// The components of one class or interface that sit on active objects, enabled or not.
class ComponentIndex {
public:
    using Test = bool (*)(Component&);
    explicit ComponentIndex(Test matches);

    template <class T>
    static const ComponentIndex& Of() {
        static ComponentIndex index([](Component& component) { return dynamic_cast<T*>(&component) != nullptr; });
        return index;
    }
    // Changes when an object is activated, deactivated or destroyed: loop over it only with code that does neither.
    std::span<Component* const> All() const { return components; }

private:
    friend class Indexes;
    Test matches;
    std::vector<Component*> components;
};

template <class T>
Ref<T> Find() {
    const auto all = ComponentIndex::Of<T>().All();
    return all.empty() ? Ref<T>() : Ref<T>(all.front()->Id());
}

template <class T>
std::vector<Ref<T>> FindAll() {
    const auto all = ComponentIndex::Of<T>().All();
    std::vector<Ref<T>> found;
    found.reserve(all.size());
    for (const Component* component : all) found.emplace_back(component->Id());
    return found;
}

// By name, or by the end of a path such as "Canvas/Button".
Ref<Object> FindObject(std::string_view name);
std::vector<Ref<Object>> FindObjects(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
