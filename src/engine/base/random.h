// Chance. Rules draw from Random, which a seed makes repeatable; particles and shakes draw from Random::Cosmetic().
#pragma once

#include <cstdint>

#include "engine/base/math.h"

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    // From `from` up to but without `to`. An empty range gives `from`; a reversed one counts down from it.
    int Int(int from, int to);
    // Both ends included, in either order.
    float Float(float from, float to);
    Vec2 InsideCircle();

private:
    std::uint64_t Next();
    std::uint64_t state;
};

class Random {
public:
    static int Int(int from, int to) { return Rules().Int(from, to); }
    static float Float(float from, float to) { return Rules().Float(from, to); }
    static float Value() { return Float(0, 1); }
    static Vec2 InsideCircle() { return Rules().InsideCircle(); }
    // One element of a list; throws when it is empty.
    static decltype(auto) Pick(auto& list) { return list.at(Int(0, static_cast<int>(list.size()))); }

    static RandomSource& Cosmetic();
    static void Seed(std::uint64_t seed);

private:
    static RandomSource& Rules();
};
