// An object's transform and rectangle. The world place is worked out when it is asked for, and kept until a move.
#include "engine/scene/object.h"

// A moved object's descendants are always marked too, so the walk can stop at one that is, unless they follow its
// version instead. The watchers hear only of moves in the plane: a depth is all that most moves of a crowd's members
// change before their step.
void Object::MarkMoved(bool flat) {
    if (moved && (movedFlat || !flat)) return;
    moved = true;
    if (flat) {
        movedFlat = true;
        for (PlaceWatcher* watcher = firstWatcher; watcher; watcher = watcher->nextWatcher) watcher->OnMoved();
    }
    // A walk that has nothing to tell need not visit descendants that are all marked already, or that follow.
    if (childrenFollow || (childrenMoved && (!flat || !watchedBelow))) return;
    for (Object* child : children) child->MarkMoved(flat);
    childrenMoved = true;
}

void Object::SetLayer(int value) {
    if (std::exchange(layer, value) == value) return;
    for (PlaceWatcher* watcher = firstWatcher; watcher; watcher = watcher->nextWatcher) watcher->OnLayerChanged();
}

void Object::Watch(PlaceWatcher& watcher) {
    if (parent) parent->StopFollowing();  // a watcher must hear of its parent's moves
    watcher.nextWatcher = std::exchange(firstWatcher, &watcher);
    NoteWatchedBelow();
}

void Object::NoteJoined(Object& child) {
    if (!child.children.empty() || child.firstWatcher || child.watchedBelow) StopFollowing();
    child.follows = childrenFollow;       // it is marked as moved by whoever brought it
    if (parent) parent->StopFollowing();  // this one has a child now
}

void Object::StopFollowing() {
    if (!std::exchange(childrenFollow, false)) return;
    for (Object* child : children) {
        child->follows = false;
        child->moved = true;
    }
}

void Object::NoteWatchedBelow() const {
    for (Object* above = parent; above && !above->watchedBelow; above = above->parent) above->watchedBelow = true;
}

void Object::Unwatch(PlaceWatcher& watcher) {
    PlaceWatcher** link = &firstWatcher;
    while (*link && *link != &watcher) link = &(*link)->nextWatcher;
    if (*link) *link = watcher.nextWatcher;
}

void Object::UpdatePlace() const {
    if (follows) {
        parent->UpdatePlace();
        if (!IsStale()) return;
    } else if (!moved) {
        return;
    }
    moved = movedFlat = false;
    ++placeVersion;
    if (!parent) return;
    parent->childrenMoved = false;
    parent->UpdatePlace();
    parentVersion = parent->placeVersion;
    if (hasRect) size = parent->size * (rect.anchorMax - rect.anchorMin) + rect.size;
    const Vec2 right = localRotation == 0 ? Vec2(1, 0) : Vec2::FromAngle(localRotation);
    world = parent->world * Affine{right * localScale.x, Vec2(-right.y, right.x) * localScale.y, LocalPosition().XY()};
    worldZ = parent->worldZ + localPosition.z;
}

Vec2 Object::AnchorPoint() const {
    const Rect bounds = parent->LocalBounds();
    return bounds.min + bounds.Size() * (rect.anchorMin + (rect.anchorMax - rect.anchorMin) * rect.pivot);
}

unsigned Object::PlaceVersion() const {
    UpdatePlace();
    return placeVersion;
}

void Object::SetPosition(Vec3 position) {
    const Affine& above = parent->LocalToWorld();
    if (above.Determinant() == 0) return;  // under a parent that is scaled flat, every place is the same
    // Writing only the depth must not disturb the rest by rounding.
    const bool sameSpot = !IsStale() && position.XY() == world.origin;
    SetLocalPosition(
        {sameSpot ? LocalPosition().XY() : above.Inverse().Point(position.XY()), position.z - parent->worldZ});
}

Vec3 Object::LocalPosition() const {
    return hasRect ? Vec3(AnchorPoint() + rect.position, localPosition.z) : localPosition;
}

void Object::SetLocalPosition(Vec3 position) {
    const Vec3 before = LocalPosition();
    if (position == before) return;
    localPosition = position;
    if (hasRect) rect.position = position.XY() - AnchorPoint();
    const bool flat = position.XY() != before.XY();
    // A change of depth alone, to a place that is up to date, leaves the rest of it as it is: it is taken at once
    // rather than have the whole place worked out again at the next ask. Every enemy's depth is set so before each
    // step. Children that follow see the new version; any other kind has to be marked.
    if (!flat && !moved && childrenFollow && parent) {
        parent->UpdatePlace();
        if (!IsStale()) {
            worldZ = parent->worldZ + localPosition.z;
            ++placeVersion;
            return;
        }
    }
    MarkMoved(flat);
}

float Object::Rotation() const { return parent ? parent->Rotation() + localRotation : 0; }

void Object::SetRotation(float degrees) { SetLocalRotation(degrees - parent->Rotation()); }

void Object::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) != degrees) MarkMoved();
}

void Object::SetScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Vec2 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale.XY() : Vec2(1, 1); }

void Object::SetRect(const UiRect& value) {
    const bool changed = !hasRect || rect != value;
    hasRect = true;
    rect = value;
    if (changed) MarkMoved();
}

void Object::SetAnchoredPosition(Vec2 position) {
    UiRect changed = GetRect();
    changed.position = position;
    SetRect(changed);
}

void Object::SetSizeDelta(Vec2 delta) {
    UiRect changed = GetRect();
    changed.size = delta;
    SetRect(changed);
}

Vec2 Object::Size() const {
    UpdatePlace();
    return size;
}

void Object::SetSize(Vec2 wanted) {
    const UiRect own = GetRect();
    SetSizeDelta(wanted - parent->Size() * (own.anchorMax - own.anchorMin));
}

Rect Object::LocalBounds() const {
    const Vec2 extent = Size();
    const Vec2 corner = hasRect ? -(extent * rect.pivot) : Vec2();
    return {corner, corner + extent};
}

Rect Object::WorldBounds() const {
    const Rect local = LocalBounds();
    const Vec2 first = world.Point(local.min);
    Rect bounds{first, first};
    for (const Vec2 corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = world.Point(corner);
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return bounds;
}
