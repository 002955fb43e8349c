/*
 * Works on whole strings by their bytes: cutting, joining, trimming, searching and changing case,
 * with each result a new string. Searching by bytes suits UTF-8, because no part of a longer
 * character looks like an ASCII one. SplitNonEmpty and JoinRepeated rest on Split and Join, and
 * the calls that ignore case lower both texts first. The two Utf8 functions find characters by
 * their first bytes.
 */
#include "engine/text/strings.h"

#include <algorithm>

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Bytes inside a UTF-8 character have the form 10xxxxxx; any other begins one. Of the bytes C3 A9
// only C3 counts.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Bytes of longer characters are negative or above 127, depending on the sign of char, so
        // they stay outside the range.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, which is the empty fourth piece of "a,,b,".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    return joined;
}

std::string JoinRepeated(std::string_view piece, int count, std::string_view separator) {
    // A negative count would turn into a huge unsigned size.
    return Join(std::vector(std::max(count, 0), std::string(piece)), separator);
}

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty text is found at 0 without shortening the rest, so the loop would not end.
    if (from.empty()) return std::string(text);
    std::string replaced;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        // Goes on behind the match, so inserted text is not searched again: "aaa" with "aa"
        // replaced by "b" is "ba".
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(kWhiteSpace) == text.npos; }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) { return Contains(ToLower(text), ToLower(part)); }

int Utf8Length(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

std::string Utf8Prefix(std::string_view text, int length) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Cuts where the first character too many begins. For "aéb" and 2 that is byte 3, behind
        // both bytes of é. A length of 0 or less gives "".
        if (StartsCharacter(text[i]) && length-- <= 0) return std::string(text.substr(0, i));
    }
    return std::string(text);
}
