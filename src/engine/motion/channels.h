// Private to tweens and animators: any value that they change, as up to four numbers.
#pragma once

#include <array>

#include "engine/base/math.h"

namespace motion {

using Channels = std::array<float, 4>;

inline Channels Pack(float value) { return {value, value, value, value}; }
inline Channels Pack(Vec2 value) { return {value.x, value.y}; }
inline Channels Pack(Vec3 value) { return {value.x, value.y, value.z}; }
inline Channels Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

inline void Unpack(const Channels& from, float& to) { to = from[0]; }
inline void Unpack(const Channels& from, Vec2& to) { to = {from[0], from[1]}; }
inline void Unpack(const Channels& from, Vec3& to) { to = {from[0], from[1], from[2]}; }
inline void Unpack(const Channels& from, Color& to) { to = {from[0], from[1], from[2], from[3]}; }

template <class T>
T Unpacked(const Channels& from) {
    T value;
    Unpack(from, value);
    return value;
}

inline Channels Sum(Channels a, const Channels& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    return a;
}

inline Channels Scaled(Channels a, float factor) {
    for (float& channel : a) channel *= factor;
    return a;
}

// Gives exactly `to` at the end, which Mix may miss by a last digit.
inline Channels Blend(Channels from, const Channels& to, float amount) {
    if (amount == 1) return to;
    for (std::size_t i = 0; i < from.size(); ++i) from[i] = Mix(from[i], to[i], amount);
    return from;
}

}  // namespace motion
