/*
 * Advances the rotation by the elapsed time, wrapped at 360 degrees.
 */
#include "engine/ui/spin.h"

#include "engine/base/clock.h"
#include "engine/scene/object.h"

REGISTER(Spin)

void Spin::OnFrame() { object->SetLocalRotation(Repeat(object->LocalRotation() + speed * Time::Delta(), 360)); }
