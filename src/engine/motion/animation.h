// Keyframed animations as data. docs/engine/motion.md shows how they are written.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/describe.h"
#include "engine/motion/ease.h"
#include "engine/render/sprite.h"

// What a track changes: "[child path/]property" or "[child path/]Class.field".
struct TrackTarget {
    // Offset, Tilt and Stretch work on top of the object's own position, rotation and scale; the others set a value.
    enum class Property {
        Position,
        X,
        Y,
        Offset,
        Rotation,
        Tilt,
        Scale,
        Stretch,
        Size,
        Color,
        Alpha,
        Sprite,
        Active,
        Field
    };

    static TrackTarget FromText(std::string_view text);
    const std::string& ToText() const { return text; }
    bool operator<(const TrackTarget& other) const { return text < other.text; }

    std::string text, path;
    Property property = Property::Position;
    std::string className, field;
};

// "value [Ease]": one number or two, a colour, a picture, true or false; then the ease by which it is reached.
struct Keyframe {
    static Keyframe FromText(std::string_view text);
    const std::string& ToText() const { return text; }

    std::array<float, 4> numbers{};  // a single number stands in all four
    Sprite sprite;
    std::optional<Ease> ease;
    std::string text;
};

struct AnimationState {
    using Keys = std::map<float, Keyframe>;  // by seconds

    std::map<TrackTarget, Keys> tracks;
    // By seconds: "[child path/]Class.Action [argument]". The class is looked for on that object and above it.
    std::map<float, std::string> events;
    float length = 0;  // seconds; it lasts at least until its last key and event
    bool loop = false;
    std::string next;  // follows at the end; with neither this nor `loop`, the last pose is held
    float speed = 1;
    Ease ease = Ease::InOutSine;  // of the keys that name none

    DESCRIBE_RECORD(AnimationState, FIELDS(tracks, events, length, loop, next, speed, ease))
};

struct AnimationSet {
    std::map<std::string, AnimationState> states;
    std::string start = "Idle";                   // where there is no such state, nothing plays at first
    std::map<std::string, std::string> triggers;  // the state that each trigger plays
    bool randomPhase = false;                     // loops begin anywhere, so that a crowd does not march in step

    DESCRIBE_RECORD(AnimationSet, FIELDS(states, start, triggers, randomPhase))
};
