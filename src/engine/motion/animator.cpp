/*
 * Plays animation states, one step per frame. AdvanceAll runs in the motion phase and calls
 * Advance on each running animator, which picks up a replaced set, binds a newly chosen state,
 * moves the time, shows the pose and raises the events passed. Choosing a state only records it;
 * chosenAnew leaves the switch to the next Advance. The animator's public methods work through the
 * same playback.
 */
#include "engine/motion/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/game_static.h"
#include "engine/base/prefetch.h"
#include "engine/base/random.h"
#include "engine/motion/track.h"
#include "engine/scene/calls.h"
#include "engine/scene/engine.h"
#include "engine/scene/find.h"

REGISTER(Animator)

namespace motion {
namespace {

// The maps are sorted by time, so their last entries are the latest. A stated length of 1 with
// keys up to 1.5 and an event at 2 gives 2.
float LengthOf(const AnimationState& state) {
    float length = state.length;
    for (const auto& [target, keys] : state.tracks) {
        if (!keys.empty()) length = std::max(length, keys.rbegin()->first);
    }
    return state.events.empty() ? length : std::max(length, state.events.rbegin()->first);
}

Entity* FindReceiver(Ref<Object> object, std::string_view className) {
    if (className == "Object") return object.Get();
    const ComponentType* type = ComponentType::Find(className);
    // The nearest match on the way up wins. An unknown class or a null object skips the loop and
    // gives null.
    for (; type && object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (!component->IsDestroyed() && component->GetType().Is(*type)) return component.get();
        }
    }
    return nullptr;
}

// "[child path/]Class.Action [argument]"
void RaiseEvent(Object& root, std::string_view event) {
    const std::size_t dot = event.find('.');
    // Searched backwards from the dot, so slashes in the argument do not count: "Hand/Sound.Play
    // sfx/hit" has the path "Hand" and the argument "sfx/hit".
    const std::size_t slash = event.rfind('/', dot);
    const std::size_t classStart = slash == event.npos ? 0 : slash + 1;
    const Ref<Object> object = slash == event.npos ? &root : root.FindChild(event.substr(0, slash));
    Entity* receiver = dot == event.npos ? nullptr : FindReceiver(object, event.substr(classStart, dot - classStart));
    if (!receiver) throw std::runtime_error(fmt::format("Nothing receives the animation event '{}'", event));

    const std::string_view call = event.substr(dot + 1);
    const std::size_t space = call.find(' ');
    CallAction(*receiver, call.substr(0, space), space == call.npos ? "" : call.substr(space + 1));
}

}  // namespace

Playback& Playback::Of(const Animator& animator) { return animator.playback; }

void Playback::FollowSet() {
    if (set == animator.animations) return;
    set = animator.animations;
    current = nullptr;
    // Set even when the new set is null or lacks its start state, because Begin must still restore
    // what the former state changed.
    chosenAnew = true;
    if (set) Choose(set->start);
}

void Playback::Choose(const std::string& name) {
    if (!set) return;
    const auto found = set->states.find(name);
    // An unknown name leaves the current state playing.
    if (found == set->states.end()) return;
    current = &*found;
    chosenAnew = true;
}

void Playback::Begin() {
    // Goes backwards so that where tracks overlap, what the earliest one puts back stands.
    tracks.ForEachBackwards([](Track& track) { track.Restore(); });
    tracks.Clear();
    chosenAnew = finished = false;
    // An event may make FollowSet replace set while this state is still in use; boundSet stays
    // with the set into which state points.
    boundSet = set;
    state = current ? &current->second : nullptr;
    if (!state) return;

    for (const auto& [target, keys] : state->tracks) {
        if (const auto track = Track::Bind(*animator.object, target, keys, state->ease)) tracks.Add(*track);
    }
    length = LengthOf(*state);
    time = state->loop && set->randomPhase ? Random::Cosmetic().Float(0, length) : 0;
    // A random start skips the events before it: from 0.7, one at 0.5 waits for the next round. An
    // event at exactly the starting time is still raised.
    nextEvent = state->events.lower_bound(time);
}

// Called only for a running animator, whose object is therefore live. Until a write or an event runs other code,
// the first track may take that for granted instead of asking the object again.
void Playback::Advance(float seconds) {
    FollowSet();
    const bool began = chosenAnew;
    if (chosenAnew) Begin();
    if (!state || finished) return;

    // A negative product of the speeds counts as 0, so time does not run backwards.
    time += seconds * std::max(animator.speed * state->speed, 0.f);
    const unsigned raisedBefore = eventsRaised;
    if (time >= length) PassEnd();
    // Restoring in Begin, or an event raised by PassEnd, may have run other code; in such a frame
    // the first track must ask its object again.
    ShowPose(!began && eventsRaised == raisedBefore);
    RaiseEventsUpTo(time);
    // A state chosen by an event takes precedence over next. The successor begins at the next
    // Advance, so the last pose stays for this frame.
    if (finished && !chosenAnew && !state->next.empty()) Choose(state->next);
}

bool Playback::IsBringingIn() const {
    // A state chosen this frame begins only when the animators next advance.
    const AnimationState* playing = chosenAnew ? (current ? &current->second : nullptr) : state;
    // After a new choice, finished still describes the former state, so it is ignored then.
    if (!playing || playing->loop || (finished && !chosenAnew)) return false;
    return std::ranges::any_of(playing->tracks, [](const auto& track) {
        using enum TrackTarget::Property;
        const TrackTarget& target = track.first;
        return target.path.empty() &&
               (target.property == Stretch || target.property == Scale || target.property == Alpha);
    });
}

void Playback::PassEnd() {
    // A loop without length ends like a single pass, as there is nothing to wrap around.
    if (!state->loop || length <= 0) {
        time = length;
        finished = true;
        return;
    }
    // The rest of this round's events must go out before the time wraps. With length 2 and time
    // 2.3, those up to 2 are raised here, time becomes 0.3, and Advance raises the new round's up
    // to 0.3.
    RaiseEventsUpTo(length);
    time = Repeat(time, length);
    nextEvent = state->events.begin();
}

void Playback::ShowPose(bool ownObjectLive) {
    tracks.ForEach([&](Track& track) { track.Show(time, std::exchange(ownObjectLive, false)); });
}

void Playback::RaiseEventsUpTo(float until) {
    // Ends as soon as an event chooses another state, whose events are not these.
    while (!chosenAnew && nextEvent != state->events.end() && nextEvent->first <= until) {
        // Moved on before the receiver runs, so an event that fails is not raised a second time.
        const std::string& event = (nextEvent++)->second;
        ++eventsRaised;
        RunGuarded(&animator, [&] { RaiseEvent(*animator.object, event); });
    }
}

namespace {

GameStatic<std::vector<Component*>> passing;  // kept for its capacity

// The pointers stay valid for the whole pass, since nothing is deleted before the frame's end; the list is copied
// because an event may activate or deactivate animators.
void AdvanceAll() {
    const float seconds = Time::Delta();
    const auto indexed = ComponentIndex::Of<Animator>().All();
    std::vector<Component*>& animators = *passing;
    animators.assign(indexed.begin(), indexed.end());
    const auto at = [&animators](std::size_t i) -> const Animator& {
        return static_cast<const Animator&>(*animators[i]);
    };
    // The playback lies within the animator, so that the animator's lines and then what its first track changes are
    // all that a turn asks ahead for.
    constexpr int kLines = static_cast<int>((sizeof(Animator) + 63) / 64);
    for (std::size_t i = 0; i < animators.size(); ++i) {
        // The animator is requested eight turns ahead, its subject only two: finding the subject
        // means reading the playback, which should have arrived by then.
        if (i + 8 < animators.size()) Prefetch(animators[i + 8], kLines);
        if (i + 2 < animators.size()) Playback::Of(at(i + 2)).PrefetchSubject();
        // Asked at its own turn, since an earlier animator's event may have stopped this one.
        if (at(i).IsRunning()) Playback::Of(at(i)).Advance(seconds);
    }
}

const PhaseHook advanceHook(Phase::Motion, AdvanceAll, 1);  // after the tweens, on whose values it may build

}  // namespace
}  // namespace motion

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::Play(const std::string& state) {
    // CurrentState also follows a newly assigned set, so Choose searches the right one.
    if (CurrentState() != state) playback.Choose(state);
}

void Animator::Restart(const std::string& state) {
    // Otherwise the name would be sought in the former set, and the next Advance would replace the
    // choice with the new set's start state.
    playback.FollowSet();
    playback.Choose(state);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!animations) return;
    const auto found = animations->triggers.find(trigger);
    Restart(found == animations->triggers.end() ? trigger : found->second);
}

bool Animator::HasState(const std::string& state) const { return animations && animations->states.contains(state); }

std::string_view Animator::CurrentState() const {
    playback.FollowSet();
    return playback.StateName();
}

bool Animator::IsFinished() const {
    playback.FollowSet();
    return playback.IsFinished();
}

bool Animator::IsBringingIn() const {
    playback.FollowSet();
    return playback.IsBringingIn();
}

void Animator::OnDisable() {
    // When only the component is disabled, the playback is kept and goes on from the same time
    // once enabled.
    if (!object->IsActive()) playback.Reset();
}
