// Private to the animator: what it is playing, kept inside the animator itself so that a crowd's animators each cost
// one visit to memory less.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/shared.h"
#include "engine/motion/track.h"

struct AnimationSet;
struct AnimationState;
class Animator;

namespace motion {

// The tracks of the state that plays. Nearly every state has one, which is held in place; the rest go to the heap.
class TrackList {
public:
    void Add(const Track& track) {
        if (first) {
            rest.push_back(track);
        } else {
            first = track;
        }
    }
    void Clear() {
        first.reset();
        rest.clear();
    }
    template <class Call>
    void ForEach(Call call) {
        if (!first) return;
        call(*first);
        for (Track& track : rest) call(track);
    }
    template <class Call>
    void ForEachBackwards(Call call) {
        if (!first) return;
        for (auto track = rest.rbegin(); track != rest.rend(); ++track) call(*track);
        call(*first);
    }
    const Track* First() const { return first ? &*first : nullptr; }

private:
    std::optional<Track> first;
    std::vector<Track> rest;
};

// Choosing a state only notes it. The objects are touched in Advance alone, so that whatever an event or an activated
// child does to the animator cannot pull the tracks from under it.
class Playback {
public:
    explicit Playback(Animator& animator) : animator(animator) {}
    static Playback& Of(const Animator& animator);

    // Goes to the start state if the animator has been given another set, or was reset.
    void FollowSet();
    void Reset() {
        set = nullptr;
        current = nullptr;
        chosenAnew = true;
    }
    void Choose(const std::string& name);
    void Advance(float seconds);
    void PrefetchSubject() const {
        if (const Track* track = tracks.First()) track->PrefetchSubject();
    }

    std::string_view StateName() const { return current ? std::string_view(current->first) : ""; }
    bool IsFinished() const { return finished && !chosenAnew; }
    bool IsBringingIn() const;

private:
    void Begin();
    void ShowPose(bool ownObjectLive);
    void RaiseEventsUpTo(float until);
    void PassEnd();

    Animator& animator;
    // What every frame reads comes first, next to the first track.
    const AnimationState* state = nullptr;
    float time = 0, length = 0;
    bool finished = false;
    bool chosenAnew = false;
    unsigned eventsRaised = 0;  // only ever compared with itself
    Shared<AnimationSet> set;
    std::map<float, std::string>::const_iterator nextEvent;
    TrackList tracks;

    const std::pair<const std::string, AnimationState>* current = nullptr;
    Shared<AnimationSet> boundSet;  // keeps the keys of the tracks alive
};

}  // namespace motion
