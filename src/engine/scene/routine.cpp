/*
 * Runs started routines from one wait to the next on behalf of the engine's loop. Start runs a
 * routine at once up to its first wait; after that, each Resume names a moment, and Advance ends a
 * routine whose owners are gone or runs one whose wait is due. The frames of nested tasks share
 * one RoutineState, whose innermost frame is the one to resume. Stopping only sets a flag, and
 * Sweep takes flagged routines off the list at the end of the frame or in Clear.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/routines.h"

struct RoutineState {
    RoutineState(Routine routine, Routines::Kind kind) : root(std::move(routine)), kind(kind) {}

    Routine root;
    Routines::Kind kind;
    std::optional<EntityId> host;
    RoutineFrame* innermost = nullptr;
    bool ended = false;

    Wait wait;
    std::int64_t waitFrame = 0;
    double wakeTime = 0;
};

namespace {

// Frames of 1/60 s never add up to a whole second exactly.
constexpr double kClockSlack = 1e-5;

// In the order of starting. An ended routine stays until Sweep, since it may have ended itself and still be running.
std::vector<std::shared_ptr<RoutineState>> routines;
// Keyed by slot index alone, which a later entity may reuse, so Stop compares the whole id as
// well. The pointers are plain: Unlist must drop an entry before its state is freed.
std::unordered_multimap<std::uint32_t, RoutineState*> routinesByHost;

// An owner anywhere in the chain counts, so a routine also ends when an object that merely awaits
// an inner task is destroyed.
bool OwnersLive(const RoutineState& state) {
    if (state.host && !Ref<Entity>(*state.host).IsAlive()) return false;
    for (const RoutineFrame* frame = state.innermost; frame; frame = frame->caller) {
        if (frame->owner && !Ref<Entity>(*frame->owner).IsAlive()) return false;
    }
    return true;
}

void Fail(RoutineState& state) {
    const Entity* host = state.host ? state.host->Find() : nullptr;
    Log::CaughtException("a routine of " + (host ? host->Path() : "no object"));
    state.ended = true;
}

// An exception in an inner task is rethrown in its awaiter; one that nobody catches ends up in the
// root frame and leaves from here, for Start or Resume to catch.
void Run(RoutineState& state) {
    state.innermost->coroutine.resume();
    const RoutineFrame& root = state.root.Frame();
    if (!root.coroutine.done()) return;
    state.ended = true;
    if (root.exception) std::rethrow_exception(root.exception);
}

bool IsDue(const RoutineState& state, Wait::Moment moment) {
    if (state.wait.moment != moment) return false;
    if (moment != Wait::Moment::EndOfFrame && state.waitFrame == Time::Frame()) return false;
    // With a wake time of 11.0, a clock at 10.999995 is already due, as the slack lifts it to
    // 11.000005.
    return Time::PreciseNow() + kClockSlack >= state.wakeTime;
}

// One that waits for another moment is left alone until the frame's end, which looks at every routine: before then,
// whether its owners live would change nothing, as it neither runs nor is swept, and asking costs a lookup of each.
void Advance(RoutineState& state, Wait::Moment moment) {
    if (state.wait.moment != moment && moment != Wait::Moment::EndOfFrame) return;
    if (!OwnersLive(state)) {
        state.ended = true;
    } else if (IsDue(state, moment) && (!state.wait.condition || state.wait.condition())) {
        Run(state);
    }
}

void Unlist(const RoutineState& state) {
    if (!state.host) return;
    const auto [first, last] = routinesByHost.equal_range(state.host->index);
    routinesByHost.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == &state; }));
}

void Sweep() {
    // Freed after the list is whole again: a coroutine's locals may start or stop routines as they go.
    std::vector<std::shared_ptr<RoutineState>> ended;
    std::erase_if(routines, [&](const auto& state) {
        if (!state->ended) return false;
        Unlist(*state);
        ended.push_back(state);
        return true;
    });
}

}  // namespace

std::coroutine_handle<> RoutineFrame::EnterFrom(RoutineFrame& awaiting) {
    caller = &awaiting;
    state = awaiting.state;
    state->innermost = this;
    return coroutine;
}

// A finished inner task hands control straight to its awaiter. The root has none, so control
// returns to Run, which then finds it done.
std::coroutine_handle<> RoutineFrame::Leave() noexcept {
    if (!caller) return std::noop_coroutine();
    state->innermost = caller;
    return caller->coroutine;
}

void Wait::Begin(RoutineFrame& frame) {
    RoutineState& state = *frame.state;
    state.waitFrame = Time::Frame();
    state.wakeTime = Time::PreciseNow() + (seconds > 0 ? seconds : 0);
    state.wait = std::move(*this);
}

bool RoutineHandle::IsRunning() const {
    const auto running = state.lock();
    return running && !running->ended && OwnersLive(*running);
}

void RoutineHandle::Stop() {
    if (const auto running = state.lock()) running->ended = true;
    state.reset();
}

Wait RoutineHandle::Finished() const {
    // The captured handle is weak and keeps nothing alive; an empty one counts as finished.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartDetached(Routine routine) {
    return Routines::Start(std::move(routine), Routines::Kind::Task, nullptr);
}

RoutineHandle Routines::Start(Routine routine, Kind kind, Component* host) {
    const auto state = std::make_shared<RoutineState>(std::move(routine), kind);
    state->innermost = &state->root.Frame();
    // Needed before the first run, as awaited tasks and waits reach the state through this frame.
    state->innermost->state = state.get();
    if (host) {
        state->host = host->Id();
        routinesByHost.emplace(host->Id().index, state.get());
    }
    routines.push_back(state);
    try {
        Run(*state);
    } catch (...) {
        Fail(*state);
    }
    return RoutineHandle(state);
}

void Routines::Stop(const Component& host, Kind kind) {
    const auto [first, last] = routinesByHost.equal_range(host.Id().index);
    for (auto entry = first; entry != last; ++entry) {
        RoutineState& state = *entry->second;
        if (state.kind == kind && state.host == host.Id()) state.ended = true;
    }
}

void Routines::Resume(Wait::Moment moment) {
    // Routines started during the pass are appended beyond `count` and wait for the next one. An
    // index survives the list's reallocation, where an iterator would not.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& state = *routines[i];
        if (state.ended) continue;
        try {
            Advance(state, moment);
        } catch (...) {
            Fail(state);
        }
    }
    if (moment == Wait::Moment::EndOfFrame) Sweep();
}

void Routines::Clear() {
    for (const auto& state : routines) state->ended = true;
    Sweep();
}
