/*
 * Every frame the object takes the angle of the hero's movement vector.
 */
#include "run/hero/aim_marker.h"

#include "run/hero/player_movement.h"

REGISTER(RotatingObjectBasedOnPlayerRotation)

void RotatingObjectBasedOnPlayerRotation::OnFrame() { object->SetRotation(playerMove->movementVector.Angle()); }
