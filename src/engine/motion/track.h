// Private to the animator: the keys of one track, tied to the value that they change.
#pragma once

#include <optional>

#include "engine/base/prefetch.h"
#include "engine/motion/animation.h"
#include "engine/motion/channels.h"
#include "engine/scene/object.h"

namespace motion {

class Track {
public:
    // Nothing where the object lacks what the target names. The keys must outlive the track.
    static std::optional<Track> Bind(Object& root, const TrackTarget& target, const AnimationState::Keys& keys,
                                     Ease ease);

    // The caller may vouch that the animator's own object is live, which spares a visit to it.
    void Show(float time, bool ownObjectLive = false);
    void PrefetchSubject() const { Prefetch(own ? own : subject.Get()); }
    // Puts back the value that it found, unless something else has changed it since.
    void Restore();

private:
    using Property = TrackTarget::Property;

    Track() = default;
    bool BindField(Component& component, std::string_view name);
    bool BindTarget(Object& object, const TrackTarget& target);
    bool IsStepped() const;
    // What it changes, while that is there and not destroyed.
    Entity* Live() const;
    void ShowSprite(Sprite sprite);
    void NoteOutsideChanges(const Entity& target);
    Channels OnTopOfRest(Channels value) const;
    Channels Read(const Entity& target) const;
    void Write(Entity& target, const Channels& value) const;
    Channels ReadField() const;
    void WriteField(const Channels& value) const;

    const AnimationState::Keys* keys = nullptr;
    Ease ease = Ease::Linear;
    Property property = Property::Position;
    Ref<Entity> subject;  // the component, where there is a field; else the object
    // The animator's own object, when that is the subject: it lasts as long as the animator runs, so that a crowd's
    // tracks need not look it up in the table of entities every frame.
    Entity* own = nullptr;
    void* field = nullptr;  // valid as long as the subject is
    ValueType::Kind fieldKind = ValueType::Kind::Float;

    Channels rest{}, written{};
    Sprite restSprite, writtenSprite;
};

}  // namespace motion
