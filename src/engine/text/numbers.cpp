/*
 * Writes numbers for machines and for players, and reads them back. Formatting turns the format
 * into a NumberStyle, takes the shortest decimal text of the value, then rounds, pads and groups
 * that text, so no further binary arithmetic disturbs the digits. Parsing goes through one
 * template that must use up the whole trimmed text; the Parse functions throw where the TryParse
 * ones return nothing, and the list readers put in 0.
 */
#include "engine/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/text/strings.h"

namespace {

// How many digits to show on either side of the decimal separator. A maxDecimals of npos turns
// rounding off.
struct NumberStyle {
    size_t minWholeDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

// Each "0" is a digit that must appear, and each place after the point is one that may: "#,##0.0#"
// means at least one whole digit, one or two decimals, and groups. Without a "0" before the point,
// a whole part of zero vanishes.
NumberStyle PictureStyle(std::string_view picture) {
    const size_t point = picture.find('.');
    const std::string_view whole = picture.substr(0, point);
    const std::string_view fraction = point == picture.npos ? "" : picture.substr(point + 1);
    return {.minWholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<size_t>(std::ranges::count(fraction, '0')),
            .maxDecimals = fraction.size(),
            .grouped = Contains(whole, ",")};
}

NumberStyle StyleOf(std::string_view format) {
    if (format.empty() || format == "G") return {.maxDecimals = std::string::npos};
    if (format.find_first_not_of("0#,.") == format.npos) return PictureStyle(format);

    // A letter alone stands for two decimals, except "D", which then means one digit. A suffix
    // that is no number, as in "Fx", makes ParseInt throw.
    const size_t digits = format.size() == 1 ? 2 : ParseInt(format.substr(1));
    switch (format[0]) {
        case 'D': return {.minWholeDigits = format.size() == 1 ? 1 : digits};
        case 'F': return {.minDecimals = digits, .maxDecimals = digits};
        case 'N': return {.minDecimals = digits, .maxDecimals = digits, .grouped = true};
        default: throw std::invalid_argument("Unknown number format \"" + std::string(format) + "\"");
    }
}

template <class Real>
std::string ShortestText(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Covers negative zero too, which to_chars would write as "-0".
    if (value == 0) return "0";
    char buffer[400];  // a double has up to 324 places
    // The fixed form never uses an exponent. Keeping the value's own type matters: 0.1f gives
    // "0.1", but widened to double it would show the float's error in further digits.
    return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

// Adds one to a decimal string and may lengthen it: "199" becomes "200", "999" becomes "1000".
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

// Rounds the written digits, not the binary value, so that 2.675 gives 2.68 as a reader expects.
void RoundDigits(std::string& whole, std::string& fraction, size_t decimals) {
    if (fraction.size() <= decimals) return;
    // Both halves are joined so that a carry can cross the point. For 9.99 to one decimal, "99"
    // becomes "1000" divided by ten, that is "100", and counting the decimals from the end splits
    // it into "10" and "0".
    std::string kept = whole + fraction.substr(0, decimals);
    if (fraction[decimals] >= '5') Increment(kept);
    whole = kept.substr(0, kept.size() - decimals);
    fraction = kept.substr(whole.size());
}

std::string Grouped(std::string whole, std::string_view separator) {
    // Goes from right to left, so an insertion does not move the places still to come, however
    // many bytes the separator has: "1234567" becomes "1234,567", then "1,234,567".
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, separator);
    return whole;
}

template <class Real>
std::string Formatted(Real value, const NumberStyle& style, const Culture& culture) {
    if (!std::isfinite(value)) return ShortestText(value);
    const std::vector<std::string> halves = Split(ShortestText(std::abs(value)), '.');
    std::string whole = halves[0];
    std::string fraction = halves.size() > 1 ? halves[1] : "";
    RoundDigits(whole, fraction, style.maxDecimals);

    // Both halves are stripped of needless zeros here, and the style's minimums put back the ones
    // it asks for. A whole part of "0" becomes empty, which is how "#,#" shows nothing for zero.
    whole.erase(0, whole.find_first_not_of('0'));
    // Without any other digit the search gives npos, and adding 1 wraps it to 0, so the entire
    // fraction goes.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Decided after rounding, so -0.004 in "F2" reads "0.00" without a minus sign.
    const bool negative = value < 0 && !(whole.empty() && fraction.empty());
    if (whole.size() < style.minWholeDigits) whole.insert(0, style.minWholeDigits - whole.size(), '0');
    if (fraction.size() < style.minDecimals) fraction.resize(style.minDecimals, '0');

    std::string text = negative ? "-" : "";
    text += style.grouped ? Grouped(whole, culture.groupSeparator) : whole;
    if (!fraction.empty()) text.append(culture.decimalSeparator).append(fraction);
    return text;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    std::string trimmed = Trim(text);
    // from_chars does not accept a plus sign, so it is removed; "+-5" keeps its plus and is
    // refused.
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) trimmed.erase(0, 1);
    Number value{};
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    // Leftover characters refuse "12abc", and "1.5" as an int. from_chars also accepts "inf" and
    // "nan", which the last test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Number>
Number Parse(std::string_view text) {
    if (const std::optional<Number> value = TryParse<Number>(text)) return *value;
    throw std::invalid_argument("Cannot read \"" + std::string(text) + "\" as a number");
}

template <class Number>
std::vector<Number> SplitNumbers(std::string_view text, char separator) {
    std::vector<Number> values;
    if (text.empty()) return values;
    for (const std::string& piece : Split(text, separator)) values.push_back(TryParse<Number>(piece).value_or(0));
    return values;
}

template <class Number>
std::string JoinAll(const std::vector<Number>& values, std::string_view separator) {
    std::vector<std::string> pieces;
    for (const Number value : values) pieces.push_back(ToText(value));
    return Join(pieces, separator);
}

}  // namespace

std::string ToText(float value) { return ShortestText(value); }

std::string ToText(double value) { return ShortestText(value); }

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return Formatted(value, StyleOf(format), culture);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    return Formatted(value, StyleOf(format), culture);
}

// "N0" writes no decimals, so the culture's other members can stay empty.
std::string GroupWithSpaces(double value) { return FormatNumber(value, "N0", Culture{.groupSeparator = " "}); }

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }

std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParse<int64_t>(text); }

std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }

std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<double> TryParseNumber(std::string_view text, const Culture& culture) {
    // Stores put no-break spaces of both widths into their prices.
    const std::string plain = Trim(ReplaceAll(ReplaceAll(text, "\u00A0", " "), "\u202F", " "));
    const size_t point = plain.find(culture.decimalSeparator);
    const std::string whole = ReplaceAll(plain.substr(0, point), culture.groupSeparator, "");
    // A "." that is not a group separator would pass for a decimal point below: in fr-FR, "1.234"
    // is refused instead of being read as just over 1.
    if (Contains(whole, ".")) return std::nullopt;
    if (point == plain.npos) return TryParseDouble(whole);
    // In de-DE, "1.234,50" splits at the comma into "1234" and "50" and is read as "1234.50".
    return TryParseDouble(whole + "." + plain.substr(point + culture.decimalSeparator.size()));
}

int ParseInt(std::string_view text) { return Parse<int>(text); }

int64_t ParseInt64(std::string_view text) { return Parse<int64_t>(text); }

float ParseFloat(std::string_view text) { return Parse<float>(text); }

double ParseDouble(std::string_view text) { return Parse<double>(text); }

std::vector<int> SplitInts(std::string_view text, char separator) { return SplitNumbers<int>(text, separator); }

std::vector<float> SplitFloats(std::string_view text, char separator) { return SplitNumbers<float>(text, separator); }

std::string JoinNumbers(const std::vector<int>& values, std::string_view separator) {
    return JoinAll(values, separator);
}

std::string JoinNumbers(const std::vector<float>& values, std::string_view separator) {
    return JoinAll(values, separator);
}
