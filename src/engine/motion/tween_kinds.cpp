// What each kind of tween reads and writes.
#include "engine/base/random.h"
#include "engine/motion/playable.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"

using motion::Change;
using motion::Channels;
using motion::Pack;

namespace {

// Ties a getter and a setter to a Change. Both go through std::invoke, so each may be a lambda or
// a pointer to a member, and the getter even a pointer to a plain data member. The value type has
// to be named by the template, because the channels handed to the setter no longer carry it.
template <class Target, class Value>
std::shared_ptr<Change> Changing(Ref<Target> target, auto get, auto set, Value to, float seconds) {
    if (!target) ThrowEmptyRef();
    auto change = std::make_shared<Change>(target, seconds);
    // Neither function tests the target before using it. They rely on Seek, Rewind and the
    // handles, which check that it is alive before they get here.
    change->read = [target, get] { return Pack(std::invoke(get, *target)); };
    change->write = [target, set](const Channels& value) { std::invoke(set, *target, motion::Unpacked<Value>(value)); };
    change->end = Pack(to);
    return change;
}

// One of an object's values.
template <class Value>
struct Property {
    std::shared_ptr<Change> To(Ref<Object> target, Value to, float seconds) const {
        return Changing(target, get, set, to, seconds);
    }

    // Leaves the other axes to whoever else moves them.
    std::shared_ptr<Change> AxisTo(auto axis, Ref<Object> target, float to, float seconds) const {
        const auto getAxis = [*this, axis](const Object& object) { return (object.*get)().*axis; };
        const auto setAxis = [*this, axis](Object& object, float number) {
            // Fetched at every write, not once at the start; otherwise a MoveX would keep putting
            // back the y that a MoveY beside it has changed.
            Value value = (object.*get)();
            value.*axis = number;
            (object.*set)(value);
        };
        return Changing(target, getAxis, setAxis, to, seconds);
    }

    // From where it is, by way of these offsets, and back.
    std::shared_ptr<Change> Swing(Ref<Object> target, std::vector<Channels> offsets, float seconds) const {
        // The added zeros at both ends make the swing leave from the start value and return to it.
        // They also guarantee at least two points, which the subtraction of 2 below needs.
        offsets.insert(offsets.begin(), Channels{});
        offsets.emplace_back();
        // A relative change by nothing keeps the straight way at the start value, so all movement
        // comes from the detour.
        auto change = To(target, Value{}, seconds);
        change->relative = true;
        change->ease = Ease::Linear;
        change->detour = [offsets = std::move(offsets)](float progress) {
            // Four offsets make 6 points and 5 legs, so progress 0.5 gives 2.5: halfway in time
            // along the leg from point 2 to point 3. Progress 1 gives 5, which is held to leg 4
            // with share 1. The clamp is needed because an ease set later, such as OutBack, can
            // overshoot the range.
            const float legs = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
            const std::size_t leg = std::min(static_cast<std::size_t>(legs), offsets.size() - 2);
            return motion::Blend(offsets[leg], offsets[leg + 1], Eased(Ease::OutQuad, legs - static_cast<float>(leg)));
        };
        return change;
    }

    Value (Object::*get)() const;
    void (Object::*set)(Value);
};

constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> kScale{&Object::Scale, &Object::SetScale};
constexpr Property<float> kRotation{&Object::LocalRotation, &Object::SetLocalRotation};
constexpr Property<Vec2> kAnchored{&Object::AnchoredPosition, &Object::SetAnchoredPosition};
constexpr Property<Vec2> kSizeDelta{&Object::SizeDelta, &Object::SetSizeDelta};

// How far out each turning point of a dying swing lies, from 1 downwards.
std::vector<float> Fading(int vibrato, float seconds) {
    // Vibrato 10 over 0.5 seconds gives 5 legs and so 4 turning points, at 1, 0.8, 0.6 and 0.4;
    // Swing adds the two ends. With at least 2 legs there is one full swing even for a very short
    // tween or a vibrato of 0.
    const int legs = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
    std::vector<float> strengths;
    for (int turn = 0; turn < legs - 1; ++turn) strengths.push_back(1 - static_cast<float>(turn) / legs);
    return strengths;
}

std::vector<Channels> PunchOffsets(const Channels& punch, float seconds, int vibrato, float elasticity) {
    std::vector<Channels> offsets;
    for (const float strength : Fading(vibrato, seconds)) {
        // Every second turning point lies on the other side. With the strengths 1, 0.8, 0.6 and
        // 0.4, an elasticity of 0.5 gives 1, -0.4, 0.6 and -0.2 times the punch; with 0 it only
        // comes back to the start in between.
        const float side = offsets.size() % 2 == 0 ? 1 : -Clamp01(elasticity);
        offsets.push_back(motion::Scaled(punch, strength * side));
    }
    return offsets;
}

}  // namespace

Tween Tween::Move(Ref<Object> target, Vec3 to, float seconds) { return Tween(kPosition.To(target, to, seconds)); }

Tween Tween::MoveX(Ref<Object> target, float to, float seconds) {
    return Tween(kPosition.AxisTo(&Vec3::x, target, to, seconds));
}

Tween Tween::MoveY(Ref<Object> target, float to, float seconds) {
    return Tween(kPosition.AxisTo(&Vec3::y, target, to, seconds));
}

Tween Tween::LocalMove(Ref<Object> target, Vec3 to, float seconds) {
    return Tween(kLocalPosition.To(target, to, seconds));
}

Tween Tween::Scale(Ref<Object> target, Vec3 to, float seconds) { return Tween(kScale.To(target, to, seconds)); }

Tween Tween::ScaleX(Ref<Object> target, float to, float seconds) {
    return Tween(kScale.AxisTo(&Vec3::x, target, to, seconds));
}

Tween Tween::ScaleY(Ref<Object> target, float to, float seconds) {
    return Tween(kScale.AxisTo(&Vec3::y, target, to, seconds));
}

// The angle is blended as a plain number: from 350 to 10 it turns back through 180.
Tween Tween::Rotate(Ref<Object> target, float to, float seconds) { return Tween(kRotation.To(target, to, seconds)); }

Tween Tween::Jump(Ref<Object> target, Vec3 to, float height, int jumps, float seconds) {
    const auto change = kPosition.To(target, to, seconds);
    // The eased progress drives both the straight way and the arc, so an ease set later changes
    // the timing of the hops too.
    change->ease = Ease::Linear;
    change->detour = [height, jumps](float progress) {
        // Each jump runs through 0 to 1 along a parabola that peaks in its middle. With height 2
        // and 2 jumps, progress 0.25 gives share 0.5 and 4 * 2 * 0.25 = 2. At a landing the share
        // is 0 or 1, and both give a height of 0. A count below 1 is taken as one jump.
        const float share = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
        return Pack(Vec2(0, 4 * height * share * (1 - share)));
    };
    return Tween(change);
}

Tween Tween::PunchScale(Ref<Object> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // The duration is needed twice: for the number of swings and for the length of the tween.
    return Tween(kScale.Swing(target, PunchOffsets(Pack(punch), seconds, vibrato, elasticity), seconds));
}

Tween Tween::PunchRotation(Ref<Object> target, float punch, float seconds, int vibrato, float elasticity) {
    return Tween(kRotation.Swing(target, PunchOffsets(Pack(punch), seconds, vibrato, elasticity), seconds));
}

Tween Tween::Shake(Ref<Object> target, float strength, float seconds, int vibrato) {
    std::vector<Channels> offsets;
    // All directions are drawn here, when the tween is made, so further loops repeat the same
    // path.
    float angle = Random::Cosmetic().Float(0, 360);
    for (const float share : Fading(vibrato, seconds)) {
        // Each turn is measured from the last direction, so two neighbouring points are never less
        // than a quarter turn apart.
        angle += Random::Cosmetic().Float(90, 270);  // roughly across to the other side
        offsets.push_back(Pack(Vec2::FromAngle(angle) * (strength * share)));
    }
    return Tween(kLocalPosition.Swing(target, std::move(offsets), seconds));
}

Tween Tween::AnchoredMove(Ref<Object> target, Vec2 to, float seconds) {
    return Tween(kAnchored.To(target, to, seconds));
}

Tween Tween::AnchoredMoveX(Ref<Object> target, float to, float seconds) {
    return Tween(kAnchored.AxisTo(&Vec2::x, target, to, seconds));
}

Tween Tween::AnchoredMoveY(Ref<Object> target, float to, float seconds) {
    return Tween(kAnchored.AxisTo(&Vec2::y, target, to, seconds));
}

Tween Tween::SizeDelta(Ref<Object> target, Vec2 to, float seconds) { return Tween(kSizeDelta.To(target, to, seconds)); }

Tween Tween::Fade(Ref<Tinted> target, float alpha, float seconds) {
    const auto get = [](const Tinted& tinted) { return tinted.color.a; };
    return Tween(Changing(target, get, &Tinted::SetAlpha, alpha, seconds));
}

Tween Tween::Tint(Ref<Tinted> target, Color to, float seconds) {
    // Sets the whole colour, alpha included, so it competes with a Fade on the same target; the
    // one started later writes last.
    const auto set = [](Tinted& tinted, Color color) { tinted.color = color; };
    return Tween(Changing(target, &Tinted::color, set, to, seconds));
}

Tween Tween::Fill(Ref<Image> target, float to, float seconds) {
    const auto set = [](Image& image, float amount) { image.fillAmount = amount; };
    return Tween(Changing(target, &Image::fillAmount, set, to, seconds));
}

Tween Tween::Value(Ref<Entity> owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is the given number, not something read from the owner. It is not passed to `set`
    // at once: the first call comes when the tween is first shown, which is usually a little way
    // past `from`.
    const auto get = [from](const Entity&) { return from; };
    // The owner is not used for writing. It is there so that the tween ends with it, before `set`
    // can touch anything it captured from it.
    const auto setValue = [set = std::move(set)](Entity&, float value) { set(value); };
    return Tween(Changing(owner, get, setValue, to, seconds));
}
