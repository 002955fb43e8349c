// Where a sensible player would push the joystick now: away from harm, towards loot, and within reach of the enemy.
#pragma once

#include "engine/base/math.h"

// A unit vector, or zero to stand. `facing` is the way the hero last walked.
Vec2 ChooseDirection(Vec2 facing);
