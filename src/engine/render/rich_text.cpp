/*
 * Turns marked-up UTF-8 into one styled letter per character, with the bare text and the link
 * targets alongside. The constructor walks the text from front to back: if tags are to be read it
 * first offers the rest to TakeTag, and what that turns down goes to TakeLetter as an ordinary
 * character. Reader keeps the style in force, colours and sizes as stacks and the rest as single
 * values, and stamps it onto each letter. A tag that cannot be understood therefore shows up as
 * text.
 */
#include "engine/render/rich_text.h"

#include <bit>
#include <charconv>
#include <map>
#include <optional>

namespace {

constexpr char32_t kUnreadable = '?';

// Uses up at least one byte, on which the constructor's loop relies to end. The leading ones of
// the first byte give the length: 0xC3 has two, so C3 A9 becomes 3 << 6 | 0x29 = 0xE9. A byte that
// does not continue the sequence is left for the next call.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kUnreadable;
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kUnreadable;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> ParseHex(std::string_view digits) {
    std::string full;
    // Up to four digits are doubled, and full opacity is added where no alpha is given: "f80"
    // becomes "ff8800" and then "ff8800ff". Any length but 3, 4, 6 or 8 fails the size check
    // below.
    for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6) full += "ff";
    unsigned rgba = 0;
    const char* end = full.data() + full.size();
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(static_cast<int>(rgba >> 8)).WithAlpha((rgba & 255) / 255.f);
}

std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string_view, Color> named{
        {"white", Palette::white},   {"black", Palette::black}, {"grey", Palette::grey},    {"ink", Palette::ink},
        {"orange", Palette::orange}, {"yellow", Palette::gold}, {"gold", Palette::gold},    {"red", Palette::red},
        {"green", Palette::green},   {"blue", Palette::blue},   {"purple", Palette::violet}};
    if (value.starts_with('#')) return ParseHex(value.substr(1));
    const auto found = named.find(value);
    return found == named.end() ? std::nullopt : std::optional(found->second);
}

// "30", "80%", "+4" or "-4".
std::optional<float> ParseSize(std::string_view value, float base) {
    // With a base of 30, "+4" gives 34, "-4" 26 and "80%" 24. Only the plus is cut off, because
    // from_chars reads a minus but refuses a plus.
    const bool relative = value.starts_with('+') || value.starts_with('-');
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc()) return std::nullopt;
    const float size = value.ends_with('%') ? base * number / 100 : (relative ? base + number : number);
    return size > 0 && std::isfinite(size) ? std::optional(size) : std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class Reader {
public:
    Reader(RichText& result, float size) : result(result), sizes{size} {}

    // False when the text does not begin with a tag that is known.
    bool TakeTag(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    void TakeLetter(std::string_view& text) {
        const std::string_view before = text;
        const char32_t code = TakeCharacter(text);
        result.plain += before.substr(0, before.size() - text.size());
        result.letters.push_back({.code = code == '\t' ? U' ' : code,
                                  .size = sizes.back(),
                                  .hasOwnColor = !colors.empty(),
                                  .color = colors.empty() ? Color() : colors.back(),
                                  .underlined = underlined,
                                  .struck = struck,
                                  .link = link});
    }

private:
    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    bool Open(std::string_view tag) {
        // "#f80" has no equals sign, and npos + 1 is 0, so the value is then the whole tag with
        // the # that ParseColor looks for.
        const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
        if (tag.starts_with('#') || tag.starts_with("color=")) return Push(colors, ParseColor(value));
        // The base is the text's own size, not that of the enclosing tag, so nested "+4" tags do
        // not add up.
        if (tag.starts_with("size=")) return Push(sizes, ParseSize(value, sizes.front()));
        if (tag.starts_with("link=")) {
            link = static_cast<int>(result.links.size());
            result.links.emplace_back(value);
            return true;
        }
        if (tag == "br") {
            std::string_view lineBreak = "\n";
            TakeLetter(lineBreak);
            return true;
        }
        return Switch(tag, true);
    }

    bool Close(std::string_view name) {
        if (name == "color" && !colors.empty()) colors.pop_back();
        // The first size has to stay, since TakeLetter reads sizes.back() and Open reads
        // sizes.front().
        if (name == "size" && sizes.size() > 1) sizes.pop_back();
        if (name == "link") link = -1;
        return name == "color" || name == "size" || name == "link" || Switch(name, false);
    }

    bool Switch(std::string_view name, bool on) {
        if (name == "u") underlined = on;
        if (name == "s") struck = on;
        // b and i count as known, so their tags vanish from the text, yet they change no style
        // here.
        return name == "u" || name == "s" || name == "b" || name == "i";
    }

    RichText& result;
    std::vector<float> sizes;
    std::vector<Color> colors;
    bool underlined = false, struck = false;
    int link = -1;
};

}  // namespace

RichText::RichText(std::string_view text, float size, bool readTags) {
    Reader reader(*this, size);
    while (!text.empty()) {
        if (!readTags || !reader.TakeTag(text)) reader.TakeLetter(text);
    }
}
