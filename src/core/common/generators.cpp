/*
 * Makes short texts: random lowercase strings, MD5 digests and countdown labels. The functions are
 * static and keep no state of their own, so they can be called in any order.
 */
#include "core/common/generators.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/text/dates.h"
#include "engine/text/md5.h"

namespace Wildmarch::Common {

std::string GeneratorValue::RandomString(int stringLength) {
    std::string text;
    // The upper bound is exclusive, hence the + 1 that lets "z" occur. A length of 0 or less gives
    // an empty text.
    for (int i = 0; i < stringLength; ++i) text += static_cast<char>(Random::Int('a', 'z' + 1));
    return text;
}

std::string GeneratorValue::Md5Hash(std::string_view input) { return Md5Hex(input); }

std::string GeneratorCountDownTime::TimeRemaining(double time, std::string_view textAvailable,
                                                  std::string_view textEnd) {
    // The negated test also sends NaN to textEnd.
    if (!(time > 0)) return std::string(textEnd);
    const TimeSpan left = TimeSpan::FromSeconds(time);
    // Smaller units are dropped, not rounded: 93,600 seconds and 93,659 seconds both read "1d 2h".
    if (left.Days() > 0) return fmt::format("{}: {}d {}h", textAvailable, left.Days(), left.Hours());
    if (left.Hours() > 0) return fmt::format("{}: {}h {}m", textAvailable, left.Hours(), left.Minutes());
    return fmt::format("{}: {}m {}s", textAvailable, left.Minutes(), left.Seconds());
}

}  // namespace Wildmarch::Common
