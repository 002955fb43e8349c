// One way in which an enemy attacks. A pattern is a plain record inside its kind: its settings are authored there, and
// its counters last across the enemy's pooled lives.
#pragma once

#include "engine/scene/object.h"

class Enemy;

class IAttackPattern {
public:
    // Begins it, or fires it once.
    virtual void StartAttack(Enemy&) {}
    // One frame.
    virtual void UpdateAttack(Enemy&) {}
    // The kind turns to another pattern, or leaves the field.
    virtual void EndAttack(Enemy& enemy);

protected:
    ~IAttackPattern() = default;
};

// Counts a timer down by this frame's time, and says whether it has run out. It falls during a pause too, but what it
// sets off waits for the pause to end.
bool RunsOut(float& timer);
// The same, winding it up again when it has.
bool Ticks(float& timer, float period);
