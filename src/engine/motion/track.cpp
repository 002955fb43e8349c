/*
 * Binds the keys of an animation to a live value and writes the value for a given time. Bind finds
 * the object or the component's field and remembers what it held as the rest value; Show then
 * blends the two keys around the time, and Restore puts the rest value back. Before each numeric
 * write the present value is compared with the one left by the last write, so that a change from
 * elsewhere becomes the new rest value instead of being lost.
 */
#include "engine/motion/track.h"

#include "engine/render/tinted.h"

namespace motion {
namespace {

using Kind = ValueType::Kind;

// For a piece of UI, its anchored position.
Vec2 PlaceOf(const Object& object) {
    return object.HasRect() ? object.AnchoredPosition() : object.LocalPosition().XY();
}

// An anchored position has no depth; for other objects the present z is kept.
void Place(Object& object, Vec2 place) {
    if (object.HasRect()) return object.SetAnchoredPosition(place);
    object.SetLocalPosition({place, object.LocalPosition().z});
}

// Sprite is recognised by the identity of its type; the others go by kind. These kinds must match
// the cases in ReadField and WriteField, whose default treats the field as a float.
bool CanAnimate(const ValueType& type) {
    constexpr std::array kinds{Kind::Bool, Kind::Int, Kind::Float, Kind::Vec2, Kind::Color};
    return &type == &TypeOf<Sprite>() || std::ranges::find(kinds, type.kind) != kinds.end();
}

}  // namespace

std::optional<Track> Track::Bind(Object& root, const TrackTarget& target, const AnimationState::Keys& keys, Ease ease) {
    const Ref<Object> object = target.path.empty() ? &root : root.FindChild(target.path);
    Track track;
    track.keys = &keys;
    track.ease = ease;
    track.property = target.property;
    // Empty keys are refused here because Show reads the first key without a test.
    if (!object || keys.empty() || !track.BindTarget(*object, target)) return std::nullopt;
    // Only a track on the root object itself gets this pointer. For a field the subject is the
    // component, so that case always goes through the Ref.
    if (track.subject == &root) track.own = &root;

    // Asked only after BindTarget, which may have turned a Field into a Sprite.
    if (track.property == Property::Sprite) {
        track.restSprite = track.writtenSprite = *static_cast<Sprite*>(track.field);
    } else {
        // Both start out equal to the present value, so the first Show takes nothing for an
        // outside change.
        track.rest = track.written = track.Read(*track.subject);
    }
    return track;
}

// Sets the subject, and for a value inside a component also the address and kind of the field. For
// the object's own properties the field stays null, which is how Read and Write tell the two
// apart.
bool Track::BindTarget(Object& object, const TrackTarget& target) {
    switch (property) {
        case Property::Color:
        case Property::Alpha: {
            const Ref<Tinted> tinted = object.Get<Tinted>();
            if (!tinted) return false;
            subject = tinted;
            field = property == Property::Color ? static_cast<void*>(&tinted->color) : &tinted->color.a;
            fieldKind = property == Property::Color ? Kind::Color : Kind::Float;
            return true;
        }
        case Property::Sprite:
            // Stops at the first component that has a fitting field; later ones are left alone.
            return std::ranges::any_of(object.GetAll<Tinted>(),
                                       [this](Ref<Tinted> tinted) { return BindField(*tinted, "sprite"); });
        case Property::Field: {
            const ComponentType& type = *ComponentType::Find(target.className);
            return std::ranges::any_of(object.Components(), [&](const auto& component) {
                return component->GetType().Is(type) && BindField(*component, target.field);
            });
        }
        default: subject = &object; return true;
    }
}

bool Track::BindField(Component& component, std::string_view name) {
    Description description;
    component.Describe(description);
    const Field* found = description.FindField(name);
    if (!found || !CanAnimate(*found->type)) return false;
    subject = &component;
    field = found->value;
    fieldKind = found->type->kind;
    // From here on a sprite found by field name takes the sprite path, since it cannot be packed
    // into channels.
    if (found->type == &TypeOf<Sprite>()) property = Property::Sprite;
    return true;
}

// Values with only two states hold each key until the next one instead of blending.
bool Track::IsStepped() const { return property == Property::Active || fieldKind == Kind::Bool; }

Entity* Track::Live() const {
    Entity* target = own ? own : subject.Get();
    return target && !target->IsDestroyed() ? target : nullptr;
}

void Track::Show(float time, bool ownObjectLive) {
    Entity* target = own && ownObjectLive ? own : Live();
    if (!target) return;
    // Ends with `before` on the last key not later than the time and `after` on the one following.
    // Before the first key both are the first, and past the last key there is no `after`; either
    // way one key's value is held.
    auto before = keys->begin(), after = before;
    for (; after != keys->end() && after->first <= time; ++after) before = after;
    if (property == Property::Sprite) return ShowSprite(before->second.sprite);

    Channels value = before->second.numbers;
    if (after != keys->end() && after != before && !IsStepped()) {
        // With keys of 10 at 0 and 20 at 0.5, time 0.25 gives share 0.5 and, if linear, 15. The
        // ease belongs to the key being approached; the track's own is used where that key has
        // none.
        const float share = InverseLerp(before->first, after->first, time);
        value = Blend(value, after->second.numbers, Eased(after->second.ease.value_or(ease), share));
    }
    NoteOutsideChanges(*target);
    Write(*target, OnTopOfRest(value));
    // Read back rather than taken from what was asked for: an int field given 2.4 holds 2, and
    // comparing it with 2.4 on the next frame would look like an outside change. The subject is
    // tested again because the write can run other code, which may have destroyed it.
    if (own || subject) written = Read(*target);
}

void Track::ShowSprite(Sprite sprite) {
    Sprite& shown = *static_cast<Sprite*>(field);
    // The same rule as for numbers: a sprite that is not the one written last was set by someone
    // else and becomes the one to restore.
    if (shown != writtenSprite) restSprite = shown;
    shown = writtenSprite = sprite;
}

void Track::Restore() {
    Entity* target = Live();
    if (!target) return;
    if (property == Property::Sprite) {
        Sprite& shown = *static_cast<Sprite*>(field);
        if (shown == writtenSprite) shown = restSprite;
        return;
    }
    // Done first, so that channels changed from outside are written back as they are and only the
    // others return to their old rest.
    NoteOutsideChanges(*target);
    Write(*target, rest);
}

// What code or a tween has set meanwhile is the new rest value. Flipping a stretched object flips only its sign.
void Track::NoteOutsideChanges(const Entity& target) {
    const Channels now = Read(target);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] == written[i]) continue;
        // Say rest is 2 and a key of 1.5 wrote 3. If code then sets -3, rest becomes -2, not -3,
        // and the next write is -3 again. Taking the stretched number as rest would make the
        // object grow with each flip.
        const bool flipped = property == Property::Stretch && now[i] == -written[i];
        rest[i] = flipped ? -rest[i] : now[i];
    }
}

// Offset and Tilt add to the rest value and Stretch multiplies it; for the other properties the
// key is the value itself and rest only serves Restore.
Channels Track::OnTopOfRest(Channels value) const {
    if (property == Property::Offset || property == Property::Tilt) return Sum(rest, value);
    if (property == Property::Stretch) return Pack(Unpacked<Vec2>(rest) * Unpacked<Vec2>(value));
    return value;
}

Channels Track::Read(const Entity& target) const {
    if (field) return ReadField();
    const auto& object = static_cast<const Object&>(target);
    switch (property) {
        case Property::X: return Pack(PlaceOf(object).x);
        case Property::Y: return Pack(PlaceOf(object).y);
        case Property::Rotation:
        case Property::Tilt: return Pack(object.LocalRotation());
        case Property::Scale:
        case Property::Stretch: return Pack(object.Scale().XY());
        case Property::Size: return Pack(object.SizeDelta());
        case Property::Active: return Pack(object.IsActiveSelf() ? 1.f : 0.f);
        default: return Pack(PlaceOf(object));
    }
}

// Must mirror Read, or every frame would seem to bring an outside change. X and Y fetch the other
// coordinate at the moment of writing, so that two tracks can move one object along both axes.
void Track::Write(Entity& target, const Channels& value) const {
    if (field) {
        WriteField(value);
        // The value goes in through a bare pointer, so the component is told afterwards, when the
        // field already holds it.
        return static_cast<Component&>(target).OnFieldWritten();
    }
    auto& object = static_cast<Object&>(target);
    switch (property) {
        case Property::X: return Place(object, {value[0], PlaceOf(object).y});
        case Property::Y: return Place(object, {PlaceOf(object).x, value[0]});
        case Property::Rotation:
        case Property::Tilt: return object.SetLocalRotation(value[0]);
        case Property::Scale:
        case Property::Stretch: return object.SetScale({Unpacked<Vec2>(value), object.Scale().z});
        case Property::Size: return object.SetSizeDelta(Unpacked<Vec2>(value));
        case Property::Active: return object.SetActive(value[0] != 0);
        default: return Place(object, Unpacked<Vec2>(value));
    }
}

Channels Track::ReadField() const {
    switch (fieldKind) {
        case Kind::Bool: return Pack(*static_cast<bool*>(field) ? 1.f : 0.f);
        case Kind::Int: return Pack(static_cast<float>(*static_cast<int*>(field)));
        case Kind::Vec2: return Pack(*static_cast<Vec2*>(field));
        case Kind::Color: return Pack(*static_cast<Color*>(field));
        default: return Pack(*static_cast<float*>(field));
    }
}

// The cast relies on the kind noted when the field was bound. Channels are floats, so a bool is
// true for anything but 0 and an int is rounded.
void Track::WriteField(const Channels& value) const {
    switch (fieldKind) {
        case Kind::Bool: *static_cast<bool*>(field) = value[0] != 0; return;
        case Kind::Int: *static_cast<int*>(field) = RoundToInt(value[0]); return;
        case Kind::Vec2: return Unpack(value, *static_cast<Vec2*>(field));
        case Kind::Color: return Unpack(value, *static_cast<Color*>(field));
        default: return Unpack(value, *static_cast<float*>(field));
    }
}

}  // namespace motion
