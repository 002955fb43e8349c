// The rule for the game's counts, such as coins, keys, energy, kills or a task's progress: a count lies between 0 and
// the largest int, and whatever would take it past either end stops there, so that it never wraps around.
//
//   gems = Counts::Add(gems, pack);                   // 2,147,483,000 + 500 gives 2,147,483,647
//   coins = Counts::Add(coins, std::int64_t{tokens} * 30000);
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Counts {

inline constexpr int kMost = std::numeric_limits<int>::max();
// The largest float below 2^31, for the counts kept as floats (essence): it still turns into an int.
inline constexpr float kMostAmount = 2147483520.0f;

// Any whole number, brought into the range.
constexpr int Within(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMost)); }

// A count changed by any amount, up or down.
constexpr int Add(int count, std::int64_t change) {
    // Both within 2^31 of 0, so that the sum cannot overflow.
    const std::int64_t step = std::clamp<std::int64_t>(change, -std::int64_t{kMost} - 1, kMost);
    return Within(std::int64_t{count} + step);
}

// An amount that came as a float or double, such as a reward's: its whole part, brought into the range; not a number
// gives 0.
inline int FromAmount(double amount) {
    if (!(amount > 0)) return 0;
    return amount >= kMost ? kMost : static_cast<int>(amount);
}

// The same for a count kept as a float, which keeps its fraction.
inline float AmountWithin(double amount) {
    if (!(amount > 0)) return 0;
    return static_cast<float>(std::min(amount, static_cast<double>(kMostAmount)));
}

// A count kept as a float, changed by any amount.
inline float AddAmount(float amount, double change) { return AmountWithin(static_cast<double>(amount) + change); }

}  // namespace Counts
