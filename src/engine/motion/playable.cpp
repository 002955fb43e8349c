/*
 * Turns a moment in time into a state. Seek works out which loop the moment falls in and hands the
 * eased share of that loop to Show, which a Change turns into a written value and a Timeline into
 * a Seek of its parts. Setters and calls may kill the playable or destroy its target, so IsOver is
 * asked again between the steps.
 */
#include "engine/motion/playable.h"

#include <limits>
#include <utility>

#include "engine/scene/engine.h"

namespace motion {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
// Thirty frames of a sixtieth of a second must make half a second, however they were rounded.
constexpr double kSlack = 1e-5;

}  // namespace

void OwnedCall::operator()() const {
    if (call && owner.IsAlive()) RunGuarded(owner.Get(), call);
}

double Playable::TotalTime() const {
    if (duration == 0) return delay;
    return loops < 0 ? kEndless : delay + static_cast<double>(duration) * loops;
}

void Playable::Seek(double to) {
    if (IsOver()) return;
    time = to;
    const bool atEnd = to + kSlack >= TotalTime();
    // Staying past the end shows and calls nothing more, so onComplete runs once per arrival
    // there.
    if (atEnd && reachedEnd) return;
    if (!atEnd && to < delay) return Rewind();

    begun = true;
    reachedEnd = atEnd;
    // With delay 1, duration 2 and 3 loops, time 4 gives 1.5: loop 1, share 0.5. The end, 7, gives
    // 3 and must stay in loop 2 with share 1, hence the one taken off. A duration of 0 is at its
    // end as soon as the delay is over, so nothing is divided by it.
    const double loopsDone = atEnd ? std::max(loops, 1) : (to - delay) / duration;
    TurnTo(static_cast<int>(loopsDone) - (atEnd ? 1 : 0));
    const auto share = static_cast<float>(loopsDone - loop);
    if (!IsOver()) Show(Eased(ease, RunsBackwards(loop) ? 1 - share : share));
    if (!IsOver()) onUpdate();
    if (atEnd && !IsOver()) onComplete();
}

// A loop that is left is first played to its end, so that a sequence skips none of its calls.
void Playable::TurnTo(int nextLoop) {
    for (; loop < nextLoop && !IsOver(); ++loop) {
        Show(RunsBackwards(loop) ? 0 : 1);
        // The next loop runs forwards from the start, so a sequence must rewind its parts or they
        // would count as finished.
        if (!IsOver() && (loopType == LoopType::Restart || RunsBackwards(loop))) ShowBeginning();
    }
    loop = nextLoop;
}

void Playable::Rewind() {
    if (!std::exchange(begun, false) || IsOver()) return;
    reachedEnd = false;
    loop = 0;
    ShowBeginning();
}

void Change::StartFrom(const Channels& value) {
    start = value;
    write(value);
}

void Change::Show(float progress) {
    // Read at the first showing, after the delay, and kept for all loops.
    if (!start) start = read();
    Channels value = Blend(*start, relative ? Sum(*start, end) : end, progress);
    if (detour) value = Sum(value, detour(progress));
    if (snapping) {
        for (float& channel : value) channel = std::nearbyint(channel);
    }
    write(value);
}

void Timeline::Append(std::shared_ptr<Playable> part) {
    lastAppended = duration;
    Join(std::move(part));
}

void Timeline::Join(std::shared_ptr<Playable> part) {
    if (part->loops < 0) part->loops = 1;
    part->inSequence = true;
    duration = std::max(duration, static_cast<float>(lastAppended + part->TotalTime()));
    entries.push_back({lastAppended, std::move(part)});
}

void Timeline::Show(float progress) {
    const bool backwards = progress < std::exchange(shown, progress);
    // At the end every part gets an infinite time, so that rounding cannot leave the last one just
    // short of its own end.
    const double now = progress == 1 ? kEndless : static_cast<double>(progress) * duration;
    for (std::size_t i = 0; i < entries.size() && !IsOver(); ++i) {
        // A copy, because a call made by the part may append to this sequence and move the entries
        // in memory.
        const Entry entry = entries[backwards ? entries.size() - 1 - i : i];
        entry.part->Seek(now - entry.start);
    }
}

void Timeline::ShowBeginning() {
    shown = 0;
    // Last to first, so that where several parts change one value, the start value of the earliest
    // is written last and stands.
    for (std::size_t i = entries.size(); i-- > 0;) entries[i].part->Rewind();
}

}  // namespace motion
