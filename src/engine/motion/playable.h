// Private to the tweens: what the handles point at.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/channels.h"
#include "engine/motion/tween.h"

namespace motion {

struct OwnedCall {
    void operator()() const;

    Ref<Entity> owner;
    std::function<void()> call;
};

// Something with a delay, a duration and loops, that can be shown at any moment of its time.
class Playable {
public:
    Playable(Ref<Entity> target, float duration) : target(target), duration(std::max(duration, 0.f)) {}
    virtual ~Playable() = default;

    // With the delay and all loops; infinite for an endless one.
    double TotalTime() const;
    // Goes to that time since its start, forwards or backwards, and makes the calls that are due.
    void Seek(double to);
    void Advance(float seconds) { Seek(time + seconds); }
    // Back to before its start.
    void Rewind();
    bool HasReachedEnd() const { return reachedEnd; }
    bool IsOver() const { return killed || !target.IsAlive(); }

    Ref<Entity> target;
    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    OwnedCall onUpdate, onComplete;
    bool killed = false;
    bool inSequence = false;

protected:
    // `progress` is the eased share of one loop.
    virtual void Show(float /*progress*/) {}
    virtual void ShowBeginning() { Show(0); }

private:
    bool RunsBackwards(int number) const { return loopType == LoopType::Yoyo && number % 2 == 1; }
    void TurnTo(int nextLoop);

    double time = 0;
    int loop = 0;
    bool begun = false;
    bool reachedEnd = false;
};

// Changes one value.
class Change : public Playable {
public:
    using Playable::Playable;

    void StartFrom(const Channels& value);

    std::function<Channels()> read;
    std::function<void(const Channels&)> write;
    std::function<Channels(float progress)> detour;  // added to the straight way, if there is one
    Channels end{};
    bool relative = false;
    bool snapping = false;

private:
    void Show(float progress) override;

    std::optional<Channels> start;
};

// The inside of a sequence.
class Timeline : public Playable {
public:
    explicit Timeline(Ref<Entity> owner) : Playable(owner, 0) { ease = Ease::Linear; }

    void Append(std::shared_ptr<Playable> part);
    void Join(std::shared_ptr<Playable> part);

private:
    struct Entry {
        double start;
        std::shared_ptr<Playable> part;
    };

    void Show(float progress) override;
    void ShowBeginning() override;

    std::vector<Entry> entries;
    double lastAppended = 0;
    float shown = 0;
};

}  // namespace motion
