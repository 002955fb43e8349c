/*
 * Copies the rank into the object while enabled, clamped so that 0 is left to mean none.
 */
#include "engine/render/in_front.h"

#include <algorithm>

REGISTER(InFront)

void InFront::OnEnable() { object->frontRank = static_cast<std::uint8_t>(std::clamp(rank, 1, 255)); }

void InFront::OnDisable() { object->frontRank = 0; }
