/*
 * Turns the "level,exp" text into numbers and back, and carries gained experience across levels.
 */
#include "core/record/account_level.h"

#include <algorithm>
#include <cmath>

#include "engine/base/counts.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

AccountLevel AccountLevel::Parse(std::string_view text) {
    std::vector<std::string> parts = Split(text);
    // Guarantees that parts[1] exists: "7" reads as level 7 with no experience.
    parts.resize(2);
    return {.level = std::max(TryParseInt(parts[0]).value_or(1), 0), .exp = TryParseFloat(parts[1]).value_or(0)};
}

float AccountLevel::ExpToPass(int level) {
    const float base = 4 * (static_cast<float>(level) + 1);
    return base * base * base / 5;
}

std::string AccountLevel::Text() const { return ToText(level) + "," + ToText(exp); }

void AccountLevel::Add(float gained) {
    // From level 1 with none, 150 pays the 102.4 needed and leaves 47.6 at level 2.
    while (gained > 0 && std::isfinite(gained)) {
        const float need = ExpToPass(level) - exp;
        // The top level keeps no experience that it could never spend.
        if (level == Counts::kMost) return;
        if (gained < need) {
            exp += gained;
            return;
        }
        ++level;
        exp = 0;
        gained -= need;
    }
}
