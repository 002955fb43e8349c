/*
 * Converts single values between memory and text, and looks up the described fields and actions of
 * a record or component. The type's kind decides how an untyped address is cast, so the address
 * must hold exactly that type. Parsers throw std::invalid_argument with the offending text and
 * leave it to the caller to say where it stood. Containers and records are refused here, because
 * they need a walker that visits their parts.
 */
#include "engine/data/value_type.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "engine/base/math.h"
#include "engine/data/enum.h"
#include "engine/data/words.h"

namespace {

using Kind = ValueType::Kind;

[[noreturn]] void Refuse(std::string_view text, std::string_view wanted) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
}

template <class T, class... Base>
T ParseNumber(std::string_view text, Base... base) {
    T number{};
    // from_chars ignores the locale and skips no blanks. The whole text must be used up: "12px" is
    // refused, and so is "1.5" as a whole number, because reading stops at the dot. Numbers too
    // large for T are refused too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size()) {
        Refuse(text, std::is_integral_v<T> ? "a whole number" : "a number");
    }
    return number;
}

bool ParseBool(std::string_view text) {
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    Refuse(text, "true or false");
}

int ParseEnumValue(const ValueType& type, std::string_view text) {
    for (const EnumEntry& entry : type.entries()) {
        // A number is accepted as well as a name, but only if one of the entries has that value.
        if (entry.name == text || std::to_string(entry.value) == text) return entry.value;
    }
    Refuse(text, fmt::format("a value of {}", type.name));
}

std::vector<float> ParseNumbers(std::string_view text) {
    // The brackets are optional, so "[1, 2]" and "1, 2" read the same.
    if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
    std::vector<float> numbers;
    for (const std::string_view word : WordsOf(text, ',')) numbers.push_back(ParseNumber<float>(word));
    return numbers;
}

Vec3 ParseVector(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 3) Refuse(text, "a vector");
    // "2" fills the whole vector and "1, 2" gives (1, 2, 0). Vec2 values pass through here too and
    // then drop z.
    if (numbers.size() == 1) return Vec3::All(numbers[0]);
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

Color ParseColorWord(std::string_view word) {
    if (word.starts_with('#') && (word.size() == 7 || word.size() == 9)) {
        const Color color = Color::Hex(ParseNumber<int>(word.substr(1, 6), 16));
        // The last two digits are the alpha: in "#ff000080" they are 0x80 = 128, and 128 / 255 is
        // about 0.5.
        return word.size() == 7 ? color : color.WithAlpha(ParseNumber<int>(word.substr(7), 16) / 255.f);
    }
    using namespace Palette;
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"white", white}, {"black", black}, {"clear", clear}, {"grey", grey},     {"ink", ink},
        {"panel", panel}, {"deep", deep},   {"paper", paper}, {"gold", gold},     {"orange", orange},
        {"green", green}, {"blue", blue},   {"red", red},     {"violet", violet},
    };
    for (const auto& [name, color] : kNames) {
        if (name == word) return color;
    }
    Refuse(word, "a colour");
}

// Takes either a list of three or four channels, used unscaled and with alpha 1 if it is left out,
// or a colour word that an alpha may follow, as in "gold 0.5".
Color ParseColor(std::string_view text) {
    if (text.starts_with('[')) {
        const std::vector<float> channels = ParseNumbers(text);
        if (channels.size() != 3 && channels.size() != 4) Refuse(text, "a colour");
        return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
    }
    const std::vector<std::string_view> words = WordsOf(text, ' ');
    if (words.empty() || words.size() > 2) Refuse(text, "a colour");
    const Color color = ParseColorWord(words[0]);
    return words.size() == 2 ? color.WithAlpha(ParseNumber<float>(words[1])) : color;
}

std::string ColorToText(Color color) {
    // Channels are clamped first, so each gives exactly two digits: 0.2 becomes 51, written "33".
    // Alpha is written even when it is 1, and finer steps than 1/255 are lost.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

template <class T>
void Set(void* value, T next) {
    *static_cast<T*>(value) = std::move(next);
}

}  // namespace

const Field* Description::FindField(std::string_view name) const {
    // Fields are listed base class first, so searching from the back lets a derived class's field
    // hide a base field of the same name. The pointer leads into `fields` and does not survive
    // their growth.
    const auto field = std::ranges::find(fields.rbegin(), fields.rend(), name, &Field::name);
    return field == fields.rend() ? nullptr : &*field;
}

const Action* Description::FindAction(std::string_view name) const {
    // Searched from the back for the same reason as the fields.
    const auto action = std::ranges::find(actions.rbegin(), actions.rend(), name, &Action::name);
    return action == actions.rend() ? nullptr : &*action;
}

// Every copy of an object describes each of its components, so the names are read without allocating.
void Description::AddFields(std::string_view names, bool authored, std::span<const Field> unnamed) {
    if (fields.capacity() < fields.size() + unnamed.size()) {
        // Growing at least twofold saves a reallocation for each class in a chain: with room for
        // 16 and 15 used, 3 more fields reserve 32, not 18.
        fields.reserve(std::max({fields.size() + unnamed.size(), fields.capacity() * 2, std::size_t{16}}));
    }
    for (const Field& field : unnamed) {
        // Names and fields are paired by position, so both must come in the same order. The stored
        // name is a view into `names`, whose text must outlive the description.
        const std::string_view name = TakeWord(names, ',');
        if (name.empty()) throw std::out_of_range("a field has no name");
        fields.push_back({name, field.type, field.value, authored});
    }
}

// The fields point into `record`, so the description is valid only as long as the record is.
Description DescribeRecord(const ValueType& type, void* record) {
    Description description;
    type.describe(record, description);
    return description;
}

std::string ValueToText(const ValueType& type, const void* value) {
    switch (type.kind) {
        case Kind::Bool: return As<bool>(value) ? "true" : "false";
        case Kind::Int: return std::to_string(As<int>(value));
        case Kind::Long: return std::to_string(As<std::int64_t>(value));
        case Kind::Float: return fmt::format("{}", As<float>(value));
        case Kind::Double: return fmt::format("{}", As<double>(value));
        case Kind::Text: return As<std::string>(value);
        case Kind::Enum: return NameOfEnumValue(type.entries(), As<int>(value));
        case Kind::Vec2: return fmt::format("[{}, {}]", As<Vec2>(value).x, As<Vec2>(value).y);
        case Kind::Vec3: return fmt::format("[{}, {}, {}]", As<Vec3>(value).x, As<Vec3>(value).y, As<Vec3>(value).z);
        case Kind::Color: return ColorToText(As<Color>(value));
        case Kind::Named: return type.toText(value);
        // A reference that no longer finds its entity is written as an empty text.
        case Kind::Ref: return As<EntityId>(value).Find() ? As<EntityId>(value).Find()->Path() : "";
        default: throw std::invalid_argument("this is not a single value");
    }
}

// Each text is parsed before Set runs, so a refused one leaves the old value in place; for Named
// that is up to fromText. Ref is not handled here, since resolving one needs a place to search
// from.
void ValueFromText(const ValueType& type, void* value, std::string_view text) {
    switch (type.kind) {
        case Kind::Bool: return Set(value, ParseBool(text));
        case Kind::Int: return Set(value, ParseNumber<int>(text));
        case Kind::Long: return Set(value, ParseNumber<std::int64_t>(text));
        case Kind::Float: return Set(value, ParseNumber<float>(text));
        case Kind::Double: return Set(value, ParseNumber<double>(text));
        case Kind::Text: return Set(value, std::string(text));
        case Kind::Enum: return Set(value, ParseEnumValue(type, text));
        case Kind::Vec2: return Set(value, ParseVector(text).XY());
        case Kind::Vec3: return Set(value, ParseVector(text));
        case Kind::Color: return Set(value, ParseColor(text));
        case Kind::Named: return type.fromText(value, text);
        default: throw std::invalid_argument("this is not a single value");
    }
}
