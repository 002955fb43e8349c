/*
 * Drives the game frame by frame, running lifecycle steps, routines and hooks in a fixed order.
 * Modules add their work through PhaseHook, and RunFrame reaches it through RunPhase. Pending
 * start steps run before each of its phases and each batch of routines. The hooks and options are
 * shared by the whole program, so a second Engine is refused while one exists.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/game_static.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene_stack.h"

namespace {

struct Hook {
    Phase phase;
    void (*work)();
    int order;
};

// Made at first use, so that a PhaseHook built during static initialisation finds it ready.
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

EngineOptions currentOptions;
bool engineExists = false;

void RunHooks(Phase phase) {
    for (const Hook& hook : Hooks()) {
        if (hook.phase == phase) RunGuarded(nullptr, hook.work);
    }
}

void RunPhase(Phase phase) {
    Lifecycle::RunStarts();
    RunHooks(phase);
}

void ResumeRoutines(Wait::Moment moment) {
    Lifecycle::RunStarts();
    Routines::Resume(moment);
}

}  // namespace

PhaseHook::PhaseHook(Phase phase, void (*work)(), int order) {
    // Keeps the list sorted, with a newcomer after its equals: adding order 5 to 0, 5, 10 puts it
    // third, before the 10.
    Hooks().insert(std::ranges::upper_bound(Hooks(), order, {}, &Hook::order), {phase, work, order});
}

void RunGuarded(const Entity* place, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        // The place is asked for its path after the throw, so it must outlive the work.
        Log::CaughtException(place ? place->Path() : "the engine");
    }
}

// What a module throws at start-up, such as a locked data folder, goes to the caller.
Engine::Engine(EngineOptions options) {
    if (engineExists) throw std::logic_error("there is an engine already");
    GameStatics::ResetAll();
    currentOptions = std::move(options);
    Time::SetCalendar(currentOptions.calendar);
    Random::Seed(currentOptions.seed);
    for (const Hook& hook : Hooks()) {
        if (hook.phase == Phase::Startup) hook.work();
    }
    // Set last: when a startup hook throws, the destructor does not run, and a flag set earlier
    // would refuse every later Engine.
    engineExists = true;
}

Engine::~Engine() {
    Lifecycle::Clear();
    RunHooks(Phase::Shutdown);
    GameStatics::ResetAll();
    currentOptions.calendar = nullptr;
    engineExists = false;
}

const EngineOptions& Engine::Options() { return currentOptions; }

void Engine::RunFrame(float seconds) {
    Time::BeginFrame(seconds);
    RunPhase(Phase::Input);
    RunPhase(Phase::Requests);
    SceneStack::ApplyChanges();
    // A frame may take several physics steps or none, as Time grants them.
    while (Time::TakePhysicsStep()) {
        Lifecycle::RunStep(Component::kPhysicsStep);
        RunPhase(Phase::Physics);
        ResumeRoutines(Wait::Moment::PhysicsStep);
    }
    Lifecycle::RunStep(Component::kFrame);
    ResumeRoutines(Wait::Moment::Frame);
    RunPhase(Phase::Motion);
    Lifecycle::RunStep(Component::kLateFrame);
    Lifecycle::DeleteDestroyed();
    RunPhase(Phase::Layout);
    ResumeRoutines(Wait::Moment::EndOfFrame);
    RunPhase(Phase::FrameEnd);
}

void Engine::NotifyFocus(bool hasFocus) { Lifecycle::NotifyFocus(hasFocus); }

void Engine::NotifyPause(bool paused) { Lifecycle::NotifyPause(paused); }

void Engine::Quit() {
    Lifecycle::NotifyQuit();
    RunHooks(Phase::Quit);
}
