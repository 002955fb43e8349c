// Small texts made on demand: random names, digests and countdown labels.
#pragma once

#include <string>
#include <string_view>

namespace Wildmarch::Common {

class GeneratorValue {
public:
    // Letters from "a" to "z".
    static std::string RandomString(int stringLength);
    static std::string Md5Hash(std::string_view input);
};

class GeneratorCountDownTime {
public:
    // "<textAvailable>: 1d 2h", in the two largest units; textEnd when no time is left. The time is in seconds.
    static std::string TimeRemaining(double time, std::string_view textAvailable, std::string_view textEnd);
};

}  // namespace Wildmarch::Common
