/*
 * Writes the amount once, at the start; later changes don't show.
 */
#include "run/display/decreasing_animation.h"

#include "engine/text/numbers.h"
#include "engine/ui/label.h"

REGISTER(DecreasingAnimation)

void DecreasingAnimation::OnStart() { decreasingText->SetText("-" + ToText(value)); }
