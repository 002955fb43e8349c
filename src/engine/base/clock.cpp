/*
 * Keeps game time and lets physics catch up with it in fixed steps. BeginFrame moves the time on,
 * then TakePhysicsStep is to be called until it returns false, which also switches Delta back to
 * the frame's length.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>

#include "engine/base/game_static.h"

namespace {

struct Clock {
    double now = 0;
    double physicsTime = 0;
    float frameSeconds = 0;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;
    std::function<double()> calendar;
};
GameStatic<Clock> gameClock;

}  // namespace

float Time::Delta() { return gameClock->inPhysicsStep ? kPhysicsStep : gameClock->frameSeconds; }

double Time::PreciseNow() { return gameClock->now; }

std::int64_t Time::Frame() { return gameClock->frame; }

float Time::StepFraction() {
    return std::clamp(static_cast<float>(gameClock->now - gameClock->physicsTime) / kPhysicsStep, 0.f, 1.f);
}

double Time::UnixNow() {
    if (gameClock->calendar) return gameClock->calendar();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::SetCalendar(std::function<double()> clock) { gameClock->calendar = std::move(clock); }

void Time::BeginFrame(float seconds) {
    // A frame of 0.5 seconds counts as 0.1, so game time falls behind instead of demanding a burst
    // of physics steps.
    gameClock->frameSeconds = std::min(seconds, kLongestFrame);
    gameClock->now += gameClock->frameSeconds;
    ++gameClock->frame;
}

bool Time::TakePhysicsStep() {
    // After a first frame of 0.05 seconds two steps are due; the 0.01 left over makes StepFraction
    // 0.5.
    gameClock->inPhysicsStep = gameClock->physicsTime + kPhysicsStep <= gameClock->now;
    if (gameClock->inPhysicsStep) gameClock->physicsTime += kPhysicsStep;
    return gameClock->inPhysicsStep;
}
