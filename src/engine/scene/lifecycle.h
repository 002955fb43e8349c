// Takes objects and components through their steps, from creation to deletion. Internal to the scene model.
#pragma once

#include <string>

#include "engine/scene/object.h"

class Lifecycle {
public:
    // Hidden roots. The children of a live one are the top objects of a scene; a dormant one holds templates.
    static Object& NewRoot(std::string name, bool live);
    static Object& PersistentRoot();
    static Object& DormantRoot();
    static Object& RootOf(Object& object);

    // A tree is first built, with no step run, and then brought to life as a whole by Refresh.
    static Object& NewObject(std::string name, Object& parent);
    static Component& NewComponent(Object& object, const ComponentType& type);
    static void Preset(Object& object, bool activeSelf) { object.activeSelf = activeSelf; }
    static void Preset(Component& component, bool enabled) { component.enabled = enabled; }
    static void CopyPlace(const Object& from, Object& to);

    // Run whatever create, enable and disable steps the flags now call for.
    static void Refresh(Object& object);
    static void Refresh(Component& component);

    static void Destroy(Object& object);
    static void Destroy(Component& component);
    static void DeleteDestroyed();

    static void RunStarts();
    static void RunStep(Component::Step step);
    static void DeliverContact(Component& component, Component::Step step, const Collision& contact);
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    // Destroys everything, the newest first.
    static void Clear();

private:
    using Components = std::vector<Component*>;

    static void SpreadActivity(Object& object, Components& affected);
    static void UpdateIndexes(Component& component);
    static void Create(Component& component);
    static void UpdateRunning(Component& component);
    static void RunStart(Component& component);
    static void MarkDestroyed(Object& object, Components& ended);
    static void Delete(Object* object, Components& unlisted);
    static void Unlist(Components& deleted);
    static Components AllCreated();
    static void CollectCreated(const Object& object, Components& found);
};
