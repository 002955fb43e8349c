/*
 * Draws numbers from two separate generators, so that cosmetic draws do not shift the sequence the
 * rules see. Each range or point is derived from Next, which advances its own generator by one
 * step, and Random::Seed restarts both.
 */
#include "engine/base/random.h"

#include <cstdlib>

#include "engine/base/game_static.h"

namespace {
GameStatic<RandomSource> rules, cosmetic;
}

// SplitMix64: the same numbers on every machine, which the standard distributions do not promise.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Int(int from, int to) {
    // Widened first, since the distance between two ints may not fit an int.
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0) return from;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::llabs(span)));
    // Int(5, 2) has a span of -3 and an offset of 0 to 2, so it gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

float RandomSource::Float(float from, float to) {
    constexpr float kLargest24Bit = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and the largest value divides to 1, which makes the
    // upper end reachable.
    const float value = Mix(from, to, static_cast<float>(Next() >> 40) / kLargest24Bit);
    // Rounding in Mix could land just outside the range.
    return std::clamp(value, std::min(from, to), std::max(from, to));
}

Vec2 RandomSource::InsideCircle() {
    const Vec2 direction = Vec2::FromAngle(Float(0, 360));
    // Without the root, points would crowd around the centre.
    return direction * std::sqrt(Float(0, 1));
}

RandomSource& Random::Rules() { return *rules; }

RandomSource& Random::Cosmetic() { return *cosmetic; }

void Random::Seed(std::uint64_t seed) {
    rules = RandomSource(seed);
    cosmetic = RandomSource(~seed);
}
