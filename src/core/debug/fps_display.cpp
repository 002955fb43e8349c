/*
 * Smooths the frame time and writes it to the label as milliseconds and frames a second.
 */
#include "core/debug/fps_display.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/text/numbers.h"
#include "engine/ui/label.h"

REGISTER(FPSDisplay)

void FPSDisplay::OnFrame() {
    constexpr float kSmoothing = 0.1f;
    // Moves a tenth of the way to the newest frame: from 0.020, a frame of 0.030 gives 0.021.
    deltaTime += (Time::Delta() - deltaTime) * kSmoothing;
    // Keeps the division below from dividing by zero.
    if (deltaTime <= 0) return;
    label->SetText(
        fmt::format("{} ms ({} fps)", FormatNumber(deltaTime * 1000, "0.0"), FormatNumber(1 / deltaTime, "0")));
}
