// Numbers as text, and back.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/culture.h"

// The shortest text that reads back as the same number, always with ".": for saves, requests and plain labels.
std::string ToText(float value);
std::string ToText(double value);
// A bool gives "True" or "False".
template <std::integral Integer>
std::string ToText(Integer value) {
    if constexpr (std::same_as<Integer, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}

// A number for the player to read. Halves round away from zero. The formats, shown on 1234.5:
//   "F2" 1234.50     "N0" 1,235      "N2" 1,234.50     "D6" 001235     "G" 1234.5 (shortest)
//   "0" 1235         "0.#" 1234.5    "0.00" 1234.50    "00" (at least two digits)
//   "#,0" and "#,##0" 1,235          "#,#" the same, but 0 gives ""
std::string FormatNumber(double value, std::string_view format, const Culture& culture = Culture::Device());
std::string FormatNumber(float value, std::string_view format, const Culture& culture = Culture::Device());
std::string FormatNumber(std::integral auto value, std::string_view format,
                         const Culture& culture = Culture::Device()) {
    return FormatNumber(static_cast<double>(value), format, culture);
}
// A whole number with a space between its thousands, in every culture: "12 345".
std::string GroupWithSpaces(double value);

// These allow white space around the number and a sign, and read "." as the decimal point. They give nothing for any
// other text or a number out of range; "1.5" is not an int. For a fallback, write TryParseInt(text).value_or(0).
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);
// A number as a culture writes it, as in a price: group separators may stand anywhere before the decimal separator.
std::optional<double> TryParseNumber(std::string_view text, const Culture& culture);

// The same, but they throw std::invalid_argument.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

// "1,2,3" and back. A piece that is no number reads as 0, so the others keep their places; "" has no pieces.
std::vector<int> SplitInts(std::string_view text, char separator = ',');
std::vector<float> SplitFloats(std::string_view text, char separator = ',');
std::string JoinNumbers(const std::vector<int>& values, std::string_view separator = ",");
std::string JoinNumbers(const std::vector<float>& values, std::string_view separator = ",");
