/*
 * Shifts the image's tile offset by the frame's time and turns round whenever the timer falls
 * below zero.
 */
#include "run/hero/legacy/background_scroller.h"

#include "engine/base/clock.h"
#include "engine/ui/image.h"

REGISTER(BackgroundScroller)

void BackgroundScroller::OnFrame() {
    _img->tileOffset += Vec2(_x, _y) * (Return ? -Time::Delta() : Time::Delta());
    timer -= Time::Delta();
    if (timer >= 0) return;
    timer = timeToReturn;
    Return = !Return;
}
