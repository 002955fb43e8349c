// The frame clock and the calendar clock.
#pragma once

#include <cstdint>
#include <functional>

class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;  // seconds
    static constexpr float kLongestFrame = 0.1f;

    // Seconds that the current frame lasts, or kPhysicsStep inside a physics step.
    static float Delta();
    // Seconds of game time since the engine started.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow();
    static std::int64_t Frame();
    // How far game time has run past the last physics step, from 0 to 1.
    static float StepFraction();

    // The device's calendar clock, in Unix seconds.
    static double UnixNow();

private:
    friend class Engine;
    static void SetCalendar(std::function<double()> clock);
    static void BeginFrame(float seconds);
    // Enters the next physics step that is due and returns true, or leaves the steps and returns false.
    static bool TakePhysicsStep();
};
