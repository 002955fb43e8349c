/*
 * Carries out what game code asks of an object: to be created, renamed, moved in the tree,
 * switched on or off, searched or destroyed. Changes that can affect activity are written first
 * and then passed to Lifecycle, which runs the resulting steps before the call returns. Each tree
 * hangs from a hidden root, and the methods on siblings rely on the object having a parent.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/indexes.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"

namespace {

// Holds a Ref through the wait, so an object that is gone by then is simply skipped.
Routine DestroyLater(Ref<Object> object, float seconds) {
    co_await Seconds(seconds);
    if (object) object->Destroy();
}

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& object = Lifecycle::NewObject(std::move(name), parent ? *parent : SceneStack::DefaultRoot());
    Lifecycle::Refresh(object);
    return &object;
}

void Object::Destroy() { Lifecycle::Destroy(*this); }

void Object::DestroyAfter(float seconds) { StartDetached(DestroyLater(this, seconds)); }

void Object::DestroyChildren() {
    // Walks a separate list of Refs, since each Destroy takes the child out of children.
    for (Ref<Object> child : Children()) child->Destroy();
}

void Object::SetName(std::string value) {
    // The index finds its entry by the current name, so the old one must be removed before the
    // name changes, or it would stay behind.
    if (active) Indexes::Remove(*this);
    name = std::move(value);
    if (active) Indexes::Add(*this);
}

void Object::SetTag(std::string value) {
    if (active) Indexes::Remove(*this);
    tag = std::move(value);
    if (active) Indexes::Add(*this);
}

std::string Object::Path() const {
    const std::string above = parent ? parent->Path() : "";
    // A nameless root adds nothing, not even a slash: Button in Canvas is "Canvas/Button" there,
    // but "Level/Canvas/Button" under a root named Level.
    return above.empty() ? name : above + "/" + name;
}

std::string Object::SceneName() const { return parent ? parent->SceneName() : name; }

void Object::KeepAcrossScenes() { SetParent(&Lifecycle::PersistentRoot()); }

void Object::SetActive(bool value) {
    if (value == activeSelf) return;
    // Under an inactive parent only the flag changes; Refresh then finds no step to run.
    activeSelf = value;
    Lifecycle::Refresh(*this);
}

void Object::SetParent(Ref<Object> newParent, bool keepWorldPlace) {
    Object& target = newParent ? *newParent : Lifecycle::RootOf(*this);
    if (destroyed || &target == parent) return;
    if (target.IsInside(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // Joining a destroyed parent destroys this object as well.
    if (target.destroyed) return Destroy();

    // World values are read while the old parent still applies.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    const Vec2 ownSize = Size();
    std::erase(parent->children, this);
    parent = &target;
    target.children.push_back(this);
    target.NoteJoined(*this);
    if (firstWatcher || watchedBelow) NoteWatchedBelow();
    MarkMoved();
    if (keepWorldPlace) {
        const Vec2 parentScale = target.WorldScale();
        // The new local scale is a quotient: a world scale of 2 under a parent of 4 gives 0.5. If
        // the parent's scale is zero on either axis, the local scale is left alone.
        if (parentScale.x != 0 && parentScale.y != 0) {
            SetScale({scale.x / parentScale.x, scale.y / parentScale.y, localScale.z});
        }
        if (hasRect) SetSize(ownSize);
        SetRotation(rotation);
        SetPosition(position);
    }
    // Comes last, so that steps run by a move between active and inactive parents see the final
    // place.
    Lifecycle::Refresh(*this);
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so if the first Panel has no Button, "Panel/Button" is looked
        // for in the next. Inactive children are found too.
        if (const Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    // A destroyed object has already left its parent's list and is not put back.
    if (std::erase(siblings, this) == 0) return;
    // The index counts without the object itself: moving A of A, B, C to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

Ref<Component> Object::AddComponent(const ComponentType& type) {
    Component& component = Lifecycle::NewComponent(*this, type);
    // On an active object OnCreate runs before this returns; otherwise it waits until the object
    // is activated.
    Lifecycle::Refresh(component);
    return &component;
}

void Object::Describe(Description& description) {
    describing::Describer describer{description};
    describer.AddAction<Object, &Object::SetActive>("SetActive");
    describer.AddAction<Object, static_cast<void (Object::*)(Vec3)>(&Object::SetScale)>("SetScale");
    describer.AddAction<Object, &Object::Destroy>("Destroy");
}
