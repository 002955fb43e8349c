/*
 * Scales the bar to current / max, with negatives held at 0.
 */
#include "run/legacy/status_bar.h"

REGISTER(StatusBar)

void StatusBar::SetState(float current, float max) { bar->SetScale({std::max(current / max, 0.f), 1, 1}); }
