/*
 * Small text helpers without shared state: comma lists, replacement, strict number parsing, HTML
 * escaping and MD5. PadList is built on Split and Join, and the number functions on ParseWhole.
 */
#include "server/text.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace server {
namespace {

// from_chars skips no leading blanks and takes no plus sign, and the end check refuses leftovers:
// "12" parses, while "", " 12", "12a" and a number out of the type's range give nothing.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    if (text.empty()) return {};
    // Starts with one piece and adds one per separator, so "a,,b" gives three pieces and "a," two,
    // empty ones included.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces) {
    std::string list;
    for (std::size_t i = 0; i < pieces.size(); ++i) list += (i == 0 ? "" : ",") + pieces[i];
    return list;
}

std::string PadList(std::string_view list, std::size_t count, const std::string& filler) {
    std::vector<std::string> pieces = Split(list);
    // "1,2" padded to 4 with "0" becomes "1,2,0,0"; a longer list is not cut.
    if (pieces.size() < count) pieces.resize(count, filler);
    return Join(pieces);
}

std::string ReplaceAll(std::string text, std::string_view mark, std::string_view replacement) {
    // Goes on behind the inserted text, so a replacement that contains the mark is not replaced
    // again. The mark must not be empty, as an empty one is found everywhere.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size())) {
        text.replace(at, mark.size(), replacement);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<double> ParseFiniteNumber(std::string_view text) {
    const std::optional<double> number = ParseWhole<double>(text);
    // Needed because from_chars also accepts "inf" and "nan".
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

bool IsFiniteNumber(std::string_view text) { return ParseFiniteNumber(text).has_value(); }

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

std::string Md5Hex(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    std::string hex;
    // Two digits for each byte, so 10 becomes "0a" and the result has 32 characters.
    for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace server
