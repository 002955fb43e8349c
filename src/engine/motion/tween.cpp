/*
 * Keeps the list of running playables, advances them once a frame in the motion phase, and
 * implements the handles that configure and control them. The list and the sequences hold the
 * playables; a handle holds only a weak pointer, which Live turns into a usable one or into null,
 * so calls on an ended tween fall through. Killing merely sets a flag, and the entry is dropped at
 * the end of AdvanceAll, never while the list is being walked.
 */
#include "engine/motion/tween.h"

#include "engine/base/clock.h"
#include "engine/base/game_static.h"
#include "engine/motion/playable.h"
#include "engine/scene/engine.h"

using motion::Change;
using motion::Playable;
using motion::Timeline;

namespace {

GameStatic<std::vector<std::shared_ptr<Playable>>> playing;  // oldest first

// A part that has reached its end is not over while it belongs to a sequence, which may rewind it
// for another loop.
bool HasEnded(const Playable& playable) {
    return playable.IsOver() || (!playable.inSequence && playable.HasReachedEnd());
}

bool PlaysByItself(const Playable& playable) { return !playable.inSequence && !HasEnded(playable); }

// One whose setter throws is ended, or it would throw on every frame.
void Advance(Playable& playable) {
    // Set as the last step inside the guarded call, so it stays false if anything before it
    // throws.
    bool succeeded = false;
    RunGuarded(playable.target.Get(), [&] {
        playable.Advance(Time::Delta());
        succeeded = true;
    });
    if (!succeeded) playable.killed = true;
}

void AdvanceAll() {
    // Those that a call starts meanwhile begin with the next frame.
    for (std::size_t i = 0, count = playing->size(); i < count; ++i) {
        // Refers to the playable, not to its place in the list: a call may start a tween and make
        // the list move its pointers.
        Playable& playable = *(*playing)[i];
        if (PlaysByItself(playable)) Advance(playable);
    }
    // This also drops tweens that have joined a sequence since they were started; the sequence's
    // entry keeps those alive.
    std::erase_if(*playing, [](const auto& playable) { return !PlaysByItself(*playable); });
}

const PhaseHook advanceHook(Phase::Motion, AdvanceAll);

// The playable behind a handle, if it is of that kind and has not ended.
template <class Kind = Playable>
std::shared_ptr<Kind> Live(const std::weak_ptr<Playable>& handle) {
    // The cast gives null for another kind, so SetRelative, SetSnapping and From do nothing on a
    // sequence.
    const auto playable = std::dynamic_pointer_cast<Kind>(handle.lock());
    return playable && !HasEnded(*playable) ? playable : nullptr;
}

void Finish(Playable& playable) {
    // An endless one has no end to go to. For the rest the kill must come after Seek, which does
    // nothing once the playable is over.
    if (std::isfinite(playable.TotalTime())) playable.Seek(playable.TotalTime());
    playable.killed = true;
}

// Returns a copy of the pointers, because Finish runs calls that may add to the list while the
// caller walks the result.
std::vector<std::shared_ptr<Playable>> PlayingOn(Ref<Entity> target) {
    std::vector<std::shared_ptr<Playable>> found;
    for (const auto& playable : *playing) {
        if (playable->target == target && PlaysByItself(*playable)) found.push_back(playable);
    }
    return found;
}

}  // namespace

Tween::Tween(std::shared_ptr<Playable> started) : playable(started) { playing->push_back(std::move(started)); }

Tween Tween::SetEase(Ease ease) const {
    if (const auto live = Live(playable)) live->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto live = Live(playable)) live->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto live = Live(playable)) {
        // No loops at all would mean no duration, so 0 counts as 1. Negative counts stay as they
        // are and mean endless.
        live->loops = count == 0 ? 1 : count;
        live->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative() const {
    if (const auto change = Live<Change>(playable)) change->relative = true;
    return *this;
}

Tween Tween::SetSnapping() const {
    if (const auto change = Live<Change>(playable)) change->snapping = true;
    return *this;
}

Tween Tween::From(float value) const {
    if (const auto change = Live<Change>(playable)) change->StartFrom(motion::Pack(value));
    return *this;
}

Tween Tween::From(Vec3 value) const {
    if (const auto change = Live<Change>(playable)) change->StartFrom(motion::Pack(value));
    return *this;
}

Tween Tween::From(Color value) const {
    if (const auto change = Live<Change>(playable)) change->StartFrom(motion::Pack(value));
    return *this;
}

Tween Tween::OnComplete(Ref<Entity> owner, std::function<void()> call) const {
    if (const auto live = Live(playable)) live->onComplete = {owner, std::move(call)};
    return *this;
}

Tween Tween::OnUpdate(Ref<Entity> owner, std::function<void()> call) const {
    if (const auto live = Live(playable)) live->onUpdate = {owner, std::move(call)};
    return *this;
}

bool Tween::IsPlaying() const { return Live(playable) != nullptr; }

Wait Tween::Finished() const {
    // The handle is captured by value and is weak, so waiting does not keep the tween alive.
    return Until([tween = *this] { return !tween.IsPlaying(); });
}

void Tween::Kill() const {
    if (const auto live = Live(playable)) live->killed = true;
}

void Tween::Complete() const {
    if (const auto live = Live(playable)) Finish(*live);
}

void Tween::KillAll(Ref<Entity> target) {
    for (const auto& playable : PlayingOn(target)) playable->killed = true;
}

void Tween::CompleteAll(Ref<Entity> target) {
    // If the call of one has already ended a later one, Seek returns at once for that one and its
    // OnComplete is not run again.
    for (const auto& playable : PlayingOn(target)) Finish(*playable);
}

void Tween::SetCapacity(int tweens, int sequences) { playing->reserve(std::max(tweens + sequences, 0)); }

// ---- Sequences

Sequence::Sequence(Ref<Entity> owner) : Tween(std::make_shared<Timeline>(owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
    const auto timeline = Live<Timeline>(playable);
    // A tween that has ended is left out, and the sequence goes on as if it had not been given.
    if (const auto part = Live(tween.playable); timeline && part) timeline->Append(part);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto timeline = Live<Timeline>(playable);
    if (const auto part = Live(tween.playable); timeline && part) timeline->Join(part);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    const auto timeline = Live<Timeline>(playable);
    // A plain Playable shows nothing and only takes up time.
    if (timeline) timeline->Append(std::make_shared<Playable>(timeline->target, seconds));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> call) const {
    const auto timeline = Live<Timeline>(playable);
    if (!timeline) return *this;
    // With no length it is at its end as soon as the sequence reaches its start, and its
    // onComplete is the call. Each rewind of the sequence arms it again, so the call is made in
    // every loop.
    const auto moment = std::make_shared<Playable>(timeline->target, 0.f);
    moment->onComplete = {timeline->target, std::move(call)};
    timeline->Append(moment);
    return *this;
}
