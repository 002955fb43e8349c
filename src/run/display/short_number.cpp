/*
 * Turns a count into a short label by its size.
 */
#include "run/display/short_number.h"

#include "engine/text/numbers.h"

std::string ShortNumber(int number) {
    if (number < 1'000) return ToText(number);
    // Whole division cuts, not rounds: 12,999 becomes 12K.
    if (number < 1'000'000) return ToText(number / 1'000) + "K";
    return FormatNumber(number / 1e6, "F2") + "M";
}
