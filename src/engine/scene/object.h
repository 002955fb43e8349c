// A thing in a scene: a name, a place, children and components.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

// How a piece of UI sits in its parent. Anchors and pivot run from (0, 0) at the lower left to (1, 1).
struct UiRect {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;  // of the pivot, from the anchors
    Vec2 size;      // added to the distance between the anchors

    bool operator==(const UiRect&) const = default;
};

// Is told when an object's world place in the plane may have changed, and not again until somebody has asked for that
// place. A change of depth alone is not told. It is also told of each change of the object's layer.
class PlaceWatcher {
protected:
    ~PlaceWatcher() = default;

private:
    friend class Object;
    virtual void OnMoved() = 0;  // may only take note
    virtual void OnLayerChanged() {}
    PlaceWatcher* nextWatcher = nullptr;
};

class alignas(64) Object final : public Entity {
public:
    // A new active object. Without a parent it joins the oldest loaded scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    // Switches it off and hides it from searches at once; its Refs turn false at the frame's end.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();

    const std::string& Name() const { return name; }
    void SetName(std::string value);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value);
    int Layer() const { return layer; }
    void SetLayer(int value);

private:
    int layer = 0;  // first, as the walks of every step read it

public:
    std::string Path() const override;
    // Empty for a template and for what outlives the scenes.
    std::string SceneName() const;
    void KeepAcrossScenes();

    // Activating runs the create and enable steps at once.
    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    // Active together with all its parents.
    bool IsActive() const { return active; }

    // ---- Family. A destroyed child is out of it at once.

    Ref<Object> Parent() const { return parent && !parent->isRoot ? parent : nullptr; }
    // Also across scenes. With no parent it goes to the top of its scene.
    void SetParent(Ref<Object> newParent, bool keepWorldPlace = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const { return children.at(index); }
    // A copy, so that the loop may change the family.
    std::vector<Ref<Object>> Children() const { return {children.begin(), children.end()}; }
    // No copy, for the engine's own walks.
    std::span<Object* const> ChildSpan() const { return children; }
    const Object* ParentPointer() const { return parent && !parent->isRoot ? parent : nullptr; }
    // The same without loading the parent, the hidden root included: for a loop that asks for it ahead of time.
    const Object* ParentAddress() const { return parent; }
    // By a path of names, such as "Body/Hat"; inactive children count.
    Ref<Object> FindChild(std::string_view path) const;
    bool IsInside(const Object& ancestor) const;  // itself included
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // ---- Place. Under a canvas, world positions are screen pixels from the lower left.

    Vec3 Position() const {
        if (!PlaceIsCurrent()) UpdatePlace();
        return {world.origin, worldZ};
    }
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    float Rotation() const;  // degrees, counter-clockwise
    void SetRotation(float degrees);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(localRotation + degrees); }
    Vec2 Right() const { return Vec2::FromAngle(Rotation()); }
    Vec2 Up() const { return Vec2::FromAngle(Rotation() + 90); }
    Vec3 Scale() const { return localScale; }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3::All(scale)); }
    Vec2 WorldScale() const;
    const Affine& LocalToWorld() const {
        if (!PlaceIsCurrent()) UpdatePlace();
        return world;
    }
    // Changes whenever the world place may have, so that a follower can tell without comparing.
    unsigned PlaceVersion() const;
    void Watch(PlaceWatcher& watcher);
    void Unwatch(PlaceWatcher& watcher);

    // ---- The rectangle of a piece of UI. Setting any of it gives the object one.

    bool HasRect() const { return hasRect; }
    UiRect GetRect() const { return hasRect ? rect : UiRect{}; }
    void SetRect(const UiRect& value);
    Vec2 AnchoredPosition() const { return GetRect().position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return GetRect().size; }
    void SetSizeDelta(Vec2 size);
    // The size that results from the anchors and the size delta.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    Rect LocalBounds() const;
    Rect WorldBounds() const;

    // ---- Components. T may be a base class or an interface; a search that finds nothing gives an empty Ref.

    template <class T>
    Ref<T> Add() {
        return AddComponent(T::StaticType()).template As<T>();
    }
    Ref<Component> AddComponent(const ComponentType& type);
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (!component->IsDestroyed() && dynamic_cast<T*>(component.get())) return Ref<T>(component->Id());
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    // These three begin with the object itself.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const Object* child : children) {
            if (!includeInactive && !child->activeSelf) continue;
            if (const Ref<T> found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Offers SetActive, SetScale and Destroy to authored calls.
    void Describe(Description& description);

private:
    friend class Lifecycle;
    friend class DrawOffset;
    friend class InFront;
    Object() = default;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (!component->IsDestroyed() && dynamic_cast<T*>(component.get())) found.emplace_back(component->Id());
        }
    }
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive) const {
        Collect(found);
        for (const Object* child : children) {
            if (includeInactive || child->activeSelf) child->CollectInChildren(found, includeInactive);
        }
    }
    Vec2 AnchorPoint() const;
    // `flat` when the place in the plane may have changed too, not only the depth.
    void MarkMoved(bool flat = true);
    void UpdatePlace() const;
    // The world place needs no working out: the check that UpdatePlace begins with, kept inline for the crowd's walks,
    // which ask it of every member and nearly always find it so.
    bool PlaceIsCurrent() const {
        return !moved && (!follows || (!parent->moved && !parent->follows && parentVersion == parent->placeVersion));
    }
    // After a watcher joined it or it joined a new parent.
    void NoteWatchedBelow() const;
    // After `child` joined its children.
    void NoteJoined(Object& child);
    // Its children are marked as moved again from now on, instead of following its version.
    void StopFollowing();
    // Its world place may be out of date; its parent's is not.
    bool IsStale() const { return moved || (follows && parentVersion != parent->placeVersion); }

    // What the walks of every step touch comes first: all that a move and the working out of a place read fills the
    // first two cache lines, and the draw list's walk finds the rest of what it reads in the third.
    bool isRoot = false;
    bool activeSelf = true;
    bool active = false;
    mutable bool moved = true;
    mutable bool movedFlat = true;       // the watchers have been told of it
    mutable bool childrenMoved = false;  // every descendant is marked as moved
    bool watchedBelow = false;           // a descendant has had a watcher; never unset
    // No child has children or has had a watcher, so a move need not mark them: each compares the version of this
    // place with the one that its own was worked out from. Ends for good with the first child that breaks it.
    bool childrenFollow = true;
    bool follows = false;  // its parent's children follow it so
    bool hasRect = false;
    std::uint8_t frontRank = 0;  // of its InFront, for the draw list's walks; it fills what the flags leave free
    Object* parent = nullptr;    // the top objects of a scene hang from a hidden root
    mutable unsigned placeVersion = 0;
    mutable unsigned parentVersion = 0;  // the parent's, when the world place was last worked out
    PlaceWatcher* firstWatcher = nullptr;
    mutable Affine world;
    mutable float worldZ = 0;
    Vec3 localPosition;  // with a rectangle, only z counts
    float localRotation = 0;
    Vec3 localScale = Vec3::All(1);

    Vec2 drawOffset;  // kept here for the draw list's walks, which ask for it of every sprite
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    mutable Vec2 size;

    UiRect rect;  // only while hasRect
    std::string name, tag;
};

// ---- Copies. References into the copied tree are remapped and the others kept; the name gains "(Clone)".
// The copy keeps its local place, or takes the world place given, before its create and enable steps run.

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, float rotation = 0, Ref<Object> parent = {});

// Copies a component's object, and returns the copy's component.
template <std::derived_from<Component> T, class... Place>
Ref<T> Instantiate(Ref<T> original, const Place&... place) {
    return Instantiate(original->object, place...)->template Get<T>();
}
