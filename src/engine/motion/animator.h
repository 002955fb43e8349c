// Plays the named states of an animation set on its object and the children.
//
// It begins with the set's start state whenever its object is activated. Leaving a state puts back what that state had
// changed. Disabling the animator holds the pose. Tracks for a child or component that is not there are skipped.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/shared.h"
#include "engine/motion/playback.h"
#include "engine/scene/component.h"

struct AnimationSet;

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    Shared<AnimationSet> animations;  // assign another at any time: it begins with its start state
    float speed = 1;

    // Does nothing when that state is the current one, even at its end, or when the set has no such state.
    void Play(const std::string& state);
    // Plays it from its beginning in any case.
    void Restart(const std::string& state);
    // Restarts the state that the set gives for this trigger, or else the state of the same name.
    void SetTrigger(const std::string& trigger);

    bool HasState(const std::string& state) const;
    // Empty when nothing plays.
    std::string_view CurrentState() const;
    // The current state holds its last pose.
    bool IsFinished() const;
    // A state that plays once is growing, shrinking or fading its own object, and has not reached its end.
    bool IsBringingIn() const override;

    DESCRIBE(Animator, Component, FIELDS(animations, speed), ACTIONS(Play, Restart, SetTrigger))

private:
    friend class motion::Playback;
    void OnDisable() override;

    mutable motion::Playback playback{*this};
};
