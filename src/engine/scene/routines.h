// The scheduler behind routine.h. Internal to the scene model.
#pragma once

#include "engine/scene/routine.h"

class Component;

class Routines {
public:
    enum class Kind { Routine, Task, DelayedCall };  // only a Routine ends when its object is deactivated

    // Runs it to its first wait. Without a host it lasts as long as the engine.
    static RoutineHandle Start(Routine routine, Kind kind, Component* host);
    static void Stop(const Component& host, Kind kind);
    static void Resume(Wait::Moment moment);
    static void Clear();
};
