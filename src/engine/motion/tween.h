// A change spread over time.
//
//     Tween::Scale(panel, 1, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { ShowButtons(); });
//     co_await Tween::Fade(flash, 0, 4).Finished();
//
// A tween starts by itself, from the value that it finds when its delay is over, with the ease OutQuad. It goes on
// while its target is inactive and ends, without completing, when the target is destroyed. Of several on one value the
// newest wins while it lasts. A Tween is only a handle: dropping it stops nothing, and an ended one ignores all calls.
#pragma once

#include <functional>
#include <memory>

#include "engine/motion/ease.h"
#include "engine/render/tinted.h"
#include "engine/scene/object.h"

class Image;

namespace motion {
class Playable;
}

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;

    // ---- Objects. Move and Jump are in the world; rotations are local, in degrees, and never take a short cut.

    static Tween Move(Ref<Object> target, Vec3 to, float seconds);
    static Tween MoveX(Ref<Object> target, float to, float seconds);
    static Tween MoveY(Ref<Object> target, float to, float seconds);
    static Tween LocalMove(Ref<Object> target, Vec3 to, float seconds);
    static Tween Scale(Ref<Object> target, Vec3 to, float seconds);
    static Tween Scale(Ref<Object> target, float to, float seconds) { return Scale(target, Vec3::All(to), seconds); }
    static Tween ScaleX(Ref<Object> target, float to, float seconds);
    static Tween ScaleY(Ref<Object> target, float to, float seconds);
    static Tween Rotate(Ref<Object> target, float to, float seconds);
    static Tween Jump(Ref<Object> target, Vec3 to, float height, int jumps, float seconds);

    // Out by `punch` and back to the start, swinging `vibrato` times a second. `elasticity` (0 to 1) is how far it
    // swings to the other side.
    static Tween PunchScale(Ref<Object> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Ref<Object> target, float punch, float seconds, int vibrato = 10, float elasticity = 1);
    // Trembles around its local position, ever less.
    static Tween Shake(Ref<Object> target, float strength, float seconds, int vibrato = 10);

    // ---- UI and colour

    static Tween AnchoredMove(Ref<Object> target, Vec2 to, float seconds);
    static Tween AnchoredMoveX(Ref<Object> target, float to, float seconds);
    static Tween AnchoredMoveY(Ref<Object> target, float to, float seconds);
    static Tween SizeDelta(Ref<Object> target, Vec2 to, float seconds);
    static Tween Fade(Ref<Tinted> target, float alpha, float seconds);
    static Tween Tint(Ref<Tinted> target, Color to, float seconds);
    static Tween Fill(Ref<Image> target, float to, float seconds);

    // Any number. The owner is its target, so `set` may capture it.
    static Tween Value(Ref<Entity> owner, float from, float to, float seconds, std::function<void(float)> set);

    // ---- Settings, to be made in the frame of its creation, and before it goes into a sequence

    static constexpr int kForever = -1;
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // How often it plays in all; the way back of a yoyo counts as once.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // The end value is added to the start value.
    Tween SetRelative() const;
    // Rounds to whole numbers on the way and at the end.
    Tween SetSnapping() const;
    // Jumps to this value at once, and starts from it.
    Tween From(float value) const;
    Tween From(Vec3 value) const;
    Tween From(Color value) const;
    // Neither is called once its owner is destroyed.
    Tween OnComplete(Ref<Entity> owner, std::function<void()> call) const;
    Tween OnUpdate(Ref<Entity> owner, std::function<void()> call) const;

    // ---- Control

    bool IsPlaying() const;
    // For a routine: waits until it has completed or was killed.
    Wait Finished() const;
    // Stops it where it is.
    void Kill() const;
    // Jumps to the end and calls OnComplete. An endless one is only killed.
    void Complete() const;
    // Those of one target: an object's do not include its components'. One in a sequence goes by the sequence's owner.
    static void KillAll(Ref<Entity> target);
    static void CompleteAll(Ref<Entity> target);
    // Makes room beforehand. It is no limit.
    static void SetCapacity(int tweens, int sequences);

protected:
    explicit Tween(std::shared_ptr<motion::Playable> started);

private:
    friend class Sequence;
    std::weak_ptr<motion::Playable> playable;
};

// Tweens, pauses and calls, one after another or side by side. It ends with its owner.
//
//     Sequence(this).Append(Tween::Scale(icon, 1.2f, 0.3f)).Append(Tween::Scale(icon, 1, 0.3f)).SetLoops(2);
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Ref<Entity> owner);

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    // Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> call) const;
};
