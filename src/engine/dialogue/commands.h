// The commands that every flowchart has.
#pragma once

#include <string>

#include "engine/dialogue/flowchart.h"
#include "engine/render/sprite.h"
#include "engine/scene/calls.h"

class SayBox;

// Types a line into a SayBox, and goes on when the player taps.
class SayCommand : public FlowCommand {
public:
    std::string speaker;
    Sprite portrait;
    bool onRight = false;  // the side on which the portrait stands
    std::string text;
    Ref<SayBox> box;  // else the first one in the loaded scenes

    DESCRIBE(SayCommand, FlowCommand, FIELDS(speaker, portrait, onRight, text, box))

private:
    void OnEnter() override;
    void OnExit() override;
};

class WaitCommand : public FlowCommand {
public:
    float seconds = 1;

    DESCRIBE(WaitCommand, FlowCommand, FIELDS(seconds))

private:
    void OnEnter() override;
    void OnExit() override { CancelDelayedCalls(); }
};

// Runs authored calls, such as playing a sound, and goes on.
class CallCommand : public FlowCommand {
public:
    Calls calls;

    DESCRIBE(CallCommand, FlowCommand, FIELDS(calls))

private:
    void OnEnter() override;
};
