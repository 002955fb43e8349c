/*
 * Runs the steps of components as flags change and frames pass. Callers change the tree or its
 * flags first, and Refresh then compares them with what has already been done and runs the steps
 * that are due. A component that begins to run is queued for OnStart and joins the lists that
 * RunStep walks. Destroying marks things and runs their last steps at once, but memory is freed
 * only in DeleteDestroyed, so plain pointers stay usable while steps run. Those steps go through
 * Guarded, which logs what they throw and lets the rest continue.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>

#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/base/prefetch.h"
#include "engine/scene/indexes.h"
#include "engine/scene/routines.h"

namespace {

// The running components that want one step, in the order of creation. Those that stopped drop out lazily, and those
// that are deleted before they have dropped out are taken out as they are deleted, so that the list can hold them by
// address: a crowd's members lie all over the table of entities, and looking each one up would cost a load of its own.
struct StepList {
    struct Entry {
        std::uint64_t serial;
        Component* component;
        bool operator<(const Entry& other) const { return serial < other.serial; }
    };

    // Joiners wait in a list of their own because components may be enabled while entries is being
    // walked. Both parts are sorted before the merge: entries 2, 9 and joiners 7, 4 become 2, 4,
    // 7, 9.
    void AdmitJoiners() {
        if (joining.empty()) return;
        std::sort(joining.begin(), joining.end());
        const auto middle = entries.insert(entries.end(), joining.begin(), joining.end());
        std::inplace_merge(entries.begin(), middle, entries.end());
        joining.clear();
    }

    Component::Step step;
    std::vector<Entry> entries, joining;
};

struct World {
    std::vector<Ref<Object>> roots;
    Ref<Object> persistentRoot, dormantRoot;
    std::deque<Ref<Component>> toStart;
    // RunStep takes the match without checking for one, so it may be called only with these three
    // steps.
    std::array<StepList, 3> stepLists{{{Component::kFrame}, {Component::kLateFrame}, {Component::kPhysicsStep}}};
    std::vector<Object*> destroyedObjects;
    std::vector<Ref<Component>> destroyedComponents;
};
GameStatic<World> world;

void Guarded(Component& component, auto step) {
    try {
        step();
    } catch (...) {
        Log::CaughtException(component.Path());
    }
}

}  // namespace

Object& Lifecycle::NewRoot(std::string name, bool live) {
    auto* root = new Object;
    root->name = std::move(name);
    root->isRoot = true;
    // A root's activity is set here directly; Refresh starts at a root's children and never
    // recomputes it.
    root->active = live;
    std::erase_if(world->roots, [](Ref<Object> other) { return !other; });
    world->roots.emplace_back(root);
    return *root;
}

Object& Lifecycle::PersistentRoot() {
    if (!world->persistentRoot) world->persistentRoot = &NewRoot("", true);
    return *world->persistentRoot;
}

Object& Lifecycle::DormantRoot() {
    if (!world->dormantRoot) world->dormantRoot = &NewRoot("", false);
    return *world->dormantRoot;
}

Object& Lifecycle::RootOf(Object& object) { return object.parent ? RootOf(*object.parent) : object; }

Object& Lifecycle::NewObject(std::string name, Object& parent) {
    auto* object = new Object;
    object->name = std::move(name);
    object->parent = &parent;
    // An object made under a destroyed parent, perhaps during its last steps, counts as destroyed
    // from the start. It never becomes active, and it is deleted along with the parent.
    object->destroyed = parent.destroyed;
    parent.children.push_back(object);
    parent.NoteJoined(*object);
    return *object;
}

Component& Lifecycle::NewComponent(Object& object, const ComponentType& type) {
    if (!type.create) throw std::invalid_argument(std::string(type.name) + " is abstract");
    Component& component = *object.components.emplace_back(type.create());
    component.object.held = &object;
    component.destroyed = object.destroyed;
    return component;
}

void Lifecycle::CopyPlace(const Object& from, Object& to) {
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    to.rect = from.rect;
    to.hasRect = from.hasRect;
    to.MarkMoved();
}

// The whole tree can be found before any step runs, so that a create step sees the rest of its scene.
void Lifecycle::Refresh(Object& object) {
    Components affected;
    if (object.isRoot) {
        for (Object* child : object.children) SpreadActivity(*child, affected);
    } else {
        SpreadActivity(object, affected);
    }
    // A component gets its create and enable steps before the next one gets either. Those steps
    // may change flags or destroy others in the list; the pointers still hold, as deletion comes
    // later, and each Refresh reads the flags afresh.
    for (Component* component : affected) Refresh(*component);
}

void Lifecycle::SpreadActivity(Object& object, Components& affected) {
    const bool active = object.activeSelf && !object.destroyed && object.parent && object.parent->active;
    // Descendants depend on this object only through active, so if that is unchanged the whole
    // subtree can be skipped. A child switched off by itself therefore stays off when its parent
    // wakes.
    if (active == object.active) return;
    object.active = active;
    active ? Indexes::Add(object) : Indexes::Remove(object);
    for (const auto& component : object.components) {
        UpdateIndexes(*component);
        affected.push_back(component.get());
    }
    for (Object* child : object.children) SpreadActivity(*child, affected);
}

// The enabled flag plays no part here: a disabled component on an active object can still be
// found, and its routines go on. They are stopped when the object turns inactive or the component
// is destroyed.
void Lifecycle::UpdateIndexes(Component& component) {
    const bool present = component.object->active && !component.destroyed;
    if (present == component.indexed) return;
    component.indexed = present;
    if (present) {
        Indexes::Add(component);
    } else {
        Indexes::Remove(component);
        Routines::Stop(component, Routines::Kind::Routine);
    }
}

void Lifecycle::Refresh(Component& component) {
    UpdateIndexes(component);
    // OnCreate needs only an active object, so a disabled component gets it too. It comes before
    // UpdateRunning, which then sees any change that OnCreate made to the flags.
    if (component.indexed && !component.created) Create(component);
    UpdateRunning(component);
}

void Lifecycle::Create(Component& component) {
    // Set before the call, so that a Refresh from within OnCreate does not run it again. An
    // OnCreate that throws is not repeated either.
    component.created = true;
    Guarded(component, [&] { component.OnCreate(); });
}

void Lifecycle::UpdateRunning(Component& component) {
    const bool running = component.indexed && component.enabled;
    if (running == component.running) return;
    component.running = running;
    if (!running) {
        Guarded(component, [&] { component.OnDisable(); });
        return;
    }
    // A component that stops and resumes before its start is queued twice; RunStart ignores the
    // second turn.
    if (!component.started) world->toStart.emplace_back(&component);
    for (StepList& list : world->stepLists) {
        // A component that stopped and resumed may still have its old entry. The bit in listed
        // prevents a second one, which would run the step twice in a frame.
        if (!component.ListensTo(list.step) || (component.listed & list.step)) continue;
        component.listed |= list.step;
        list.joining.push_back({component.Serial(), &component});
    }
    Guarded(component, [&] { component.OnEnable(); });
}

void Lifecycle::Destroy(Object& object) {
    if (object.destroyed) return;
    Components ended;
    // Collects whose OnDestroy is due before the flags change: components that were created and
    // not already destroyed on their own.
    MarkDestroyed(object, ended);
    // It keeps its parent, for its last steps, but the parent forgets it.
    if (object.parent) std::erase(object.parent->children, &object);
    world->destroyedObjects.push_back(&object);
    // The destroyed flags make the tree inactive, so every running component in it gets OnDisable
    // before the first OnDestroy. In a tree that was already inactive, only OnDestroy runs.
    Refresh(object);
    for (Component* component : ended) Guarded(*component, [&] { component->OnDestroy(); });
}

void Lifecycle::MarkDestroyed(Object& object, Components& ended) {
    object.destroyed = true;
    for (const auto& component : object.components) {
        if (!component->destroyed && component->created) ended.push_back(component.get());
        component->destroyed = true;
    }
    for (Object* child : object.children) MarkDestroyed(*child, ended);
}

void Lifecycle::Destroy(Component& component) {
    if (component.destroyed) return;
    component.destroyed = true;
    world->destroyedComponents.emplace_back(&component);
    Refresh(component);
    if (component.created) Guarded(component, [&] { component.OnDestroy(); });
}

void Lifecycle::DeleteDestroyed() {
    Components unlisted;  // deleted while a step list still held them
    // The queue is emptied before anything is deleted, so whatever is destroyed meanwhile waits
    // for the next call.
    for (Ref<Component> component : std::exchange(world->destroyedComponents, {})) {
        if (!component) continue;
        // Noted now because listed cannot be read after the deletion.
        if (component->listed) unlisted.push_back(component.Get());
        std::erase_if(component->object->components,
                      [gone = component.Get()](const auto& own) { return own.get() == gone; });
    }
    for (Object* object : std::exchange(world->destroyedObjects, {})) Delete(object, unlisted);
    // Step lists hold plain addresses, so the deleted ones must be gone before a list is walked
    // again. One pass serves the whole batch.
    if (!unlisted.empty()) Unlist(unlisted);
}

void Lifecycle::Delete(Object* object, Components& unlisted) {
    // A child destroyed on its own has already left this list and has its own entry in
    // destroyedObjects, so nothing is deleted twice.
    for (Object* child : object->children) Delete(child, unlisted);
    for (const auto& component : object->components) {
        if (component->listed) unlisted.push_back(component.get());
    }
    delete object;
}

// Only the addresses are compared: the components are gone.
void Lifecycle::Unlist(Components& deleted) {
    std::ranges::sort(deleted);
    const auto isDeleted = [&deleted](const StepList::Entry& entry) {
        return std::ranges::binary_search(deleted, entry.component);
    };
    for (StepList& list : world->stepLists) {
        std::erase_if(list.entries, isDeleted);
        std::erase_if(list.joining, isDeleted);
    }
}

void Lifecycle::RunStarts() {
    // An OnStart may enable further components; they join the end of the queue and start in this
    // same loop. One that is not running at its turn is dropped, and UpdateRunning queues it again
    // when it resumes.
    while (!world->toStart.empty()) {
        Component* component = world->toStart.front().Get();
        world->toStart.pop_front();
        if (component) RunStart(*component);
    }
}

void Lifecycle::RunStart(Component& component) {
    if (component.started || !component.running) return;
    component.started = true;
    Guarded(component, [&] { component.OnStart(); });
}

void Lifecycle::RunStep(Component::Step step) {
    RunStarts();
    StepList& list = *std::ranges::find(world->stepLists, step, &StepList::step);
    list.AdmitJoiners();
    // Says whether it stays listed.
    const auto run = [step](const StepList::Entry& entry) {
        Component* component = entry.component;
        if (!component->running || !component->ListensTo(step)) {
            // Clearing the bit lets UpdateRunning list the component again later.
            component->listed &= ~step;
            return false;
        }
        // An earlier component in this walk may have enabled this one again before its first
        // OnStart. It keeps its place and waits for the next RunStarts.
        if (!component->started) return true;
        Guarded(*component, [&] {
            switch (step) {
                case Component::kFrame: return component->OnFrame();
                case Component::kLateFrame: return component->OnLateFrame();
                default: return component->OnPhysicsStep();
            }
        });
        return true;
    };
    // Those that stopped drop out as the list is walked. A crowd's members are scattered over the heap, so each turn
    // asks ahead for one that a later turn reaches.
    std::vector<StepList::Entry>& entries = list.entries;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + 8 < entries.size()) Prefetch(entries[i + 8].component);
        // kept never passes i, so no unread entry is overwritten: if B of A, B, C has stopped, C
        // moves to the second slot. Nothing may insert into or erase from entries during the walk,
        // so DeleteDestroyed must not be called from a step.
        if (run(entries[i])) entries[kept++] = entries[i];
    }
    entries.resize(kept);
}

void Lifecycle::DeliverContact(Component& component, Component::Step step, const Collision& contact) {
    // A contact can arrive before the queue reaches the component, so it is started here first.
    // OnStart may also stop it, hence the check that follows.
    RunStart(component);
    if (!component.running) return;
    Guarded(component, [&] {
        switch (step) {
            case Component::kTriggerEnter: return component.OnTriggerEnter(contact.other);
            case Component::kTriggerStay: return component.OnTriggerStay(contact.other);
            case Component::kTriggerExit: return component.OnTriggerExit(contact.other);
            case Component::kCollisionEnter: return component.OnCollisionEnter(contact);
            case Component::kCollisionStay: return component.OnCollisionStay(contact);
            default: return component.OnCollisionExit(contact);
        }
    });
}

Lifecycle::Components Lifecycle::AllCreated() {
    Components found;
    for (Ref<Object> root : world->roots) {
        if (root.IsAlive()) CollectCreated(*root, found);
    }
    // The trees are walked root by root, which need not follow the order of creation.
    std::ranges::sort(found, {}, &Entity::Serial);
    return found;
}

void Lifecycle::CollectCreated(const Object& object, Components& found) {
    for (const auto& component : object.components) {
        if (component->indexed && component->created) found.push_back(component.get());
    }
    for (const Object* child : object.children) CollectCreated(*child, found);
}

void Lifecycle::NotifyFocus(bool hasFocus) {
    for (Component* component : AllCreated()) Guarded(*component, [&] { component->OnFocus(hasFocus); });
}

void Lifecycle::NotifyPause(bool paused) {
    for (Component* component : AllCreated()) Guarded(*component, [&] { component->OnPause(paused); });
}

void Lifecycle::NotifyQuit() {
    for (Component* component : AllCreated()) Guarded(*component, [&] { component->OnQuit(); });
}

// Scenes go before what outlives them, and nothing is deleted until all the last steps have run.
void Lifecycle::Clear() {
    // Last steps may make new roots. These land in the emptied list, so the loop goes on until a
    // round adds none.
    while (!world->roots.empty()) {
        std::vector<Ref<Object>> roots = std::exchange(world->roots, {});
        std::ranges::reverse(roots);
        // Keeps the order of the others: roots A, P, B, with P the persistent one, are reversed to
        // B, P, A and end as B, A, P.
        std::ranges::stable_partition(roots, [](Ref<Object> root) { return root != world->persistentRoot; });
        for (Ref<Object> root : roots) {
            if (root) Destroy(*root);
        }
    }
    Routines::Clear();
    DeleteDestroyed();
}
