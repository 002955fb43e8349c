/*
 * Parses JSON text into a tree of Json values, looks values up leniently, and writes the tree out
 * again. Text passes through nlohmann's event parser into Builder, which keeps a stack of open
 * containers and hands each finished one to its parent. Scalars are kept as text, so the numeric
 * readers parse that text at each call and give the fallback when it does not fit. An object is
 * two lists, keys and items, matched by index, so a change must keep them equally long. Write and
 * WriteItems call each other, one level of nesting at a time.
 */
#include "engine/storage/json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/text/strings.h"

namespace {

// Writing and destroying a value recurse, so nesting is bounded.
constexpr size_t kMaxDepth = 64;

// Lookups return references, so a miss needs an object that outlives the call. Being null itself,
// it lets a chain such as reply["a"]["b"] go on when "a" is missing.
const Json& Null() {
    static const Json null;
    return null;
}

// Bytes that are not valid UTF-8 become the replacement character; by default dump would throw on
// them.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void BreakLine(std::string& out, std::optional<int> depth) {
    if (depth) out.append("\n").append(static_cast<size_t>(*depth) * 4, ' ');
}

}  // namespace

// Builds a value from the parser's events, which are the only way to keep a number's own digits.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // To be called once, after a successful parse, when the outer array holds the finished value.
    Json TakeResult() { return std::move(open.front().items.front()); }

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override { return Put(value); }
    bool number_float(double, const std::string& digits) override { return Put(Number(digits)); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Object()); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Array()); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool key(std::string& name) override {
        // The value comes in a later event and lands in items at this key's index. A repeated key
        // is kept twice, and lookups find the first.
        open.back().keys.push_back(std::move(name));
        return true;
    }

private:
    bool Put(Json value) {
        open.back().items.push_back(std::move(value));
        return true;
    }

    // Giving false stops the parser. The outer array counts too, so 63 nested containers pass and
    // the 64th is refused.
    bool Open(Json container) {
        open.push_back(std::move(container));
        return open.size() <= kMaxDepth;
    }

    bool Close() {
        Json finished = std::move(open.back());
        open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Json> open{Array()};  // the first holds the result
};

Json Json::Number(std::string digits) {
    // JSON has no way to write NaN or infinity.
    if (!TryParseDouble(digits)) return Json();
    Json number(Kind::Number);
    number.text = std::move(digits);
    return number;
}

std::optional<Json> Json::TryParse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return builder.TakeResult();
}

bool Json::Has(std::string_view key) const { return std::ranges::find(keys, key) != keys.end(); }

const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? Null() : items[found - keys.begin()];
}

const Json& Json::operator[](int index) const { return index >= 0 && index < Count() ? items[index] : Null(); }

int Json::AsInt(int fallback) const {
    const int64_t value = AsInt64(fallback);
    // 3000000000 fits 64 bits but not an int, so it gives the fallback rather than a wrapped
    // number.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
    // Whole numbers are tried first because a double cannot hold them all: 9007199254740993 would
    // come back as 9007199254740992.
    if (const std::optional<int64_t> whole = TryParseInt64(text)) return *whole;
    const std::optional<double> real = TryParseDouble(text);
    // Casting a double that is out of range is undefined, and the comparison is false for NaN too.
    // 2.9 gives 2, and -2.9 gives -2.
    return real && std::abs(*real) < 0x1p63 ? static_cast<int64_t>(*real) : fallback;
}

float Json::AsFloat(float fallback) const { return TryParseFloat(text).value_or(fallback); }

double Json::AsDouble(double fallback) const { return TryParseDouble(text).value_or(fallback); }

bool Json::AsBool() const { return TryParseBool(text).value_or(AsDouble() != 0); }

Json& Json::Set(std::string_view key, Json value) {
    // Whatever else the value held is dropped here.
    if (!IsObject()) *this = Object();
    const auto found = std::ranges::find(keys, key);
    if (found != keys.end()) {
        items[found - keys.begin()] = std::move(value);
        return *this;
    }
    keys.emplace_back(key);
    items.push_back(std::move(value));
    return *this;
}

Json& Json::Add(Json value) {
    if (!IsArray()) *this = Array();
    items.push_back(std::move(value));
    return *this;
}

std::string Json::ToText() const {
    std::string out;
    Write(out, std::nullopt);
    return out;
}

std::string Json::ToPrettyText() const {
    std::string out;
    Write(out, 0);
    return out;
}

// With no depth, the text is compact.
void Json::Write(std::string& out, std::optional<int> depth) const {
    switch (kind) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += ToLower(text); break;
        case Kind::Number: out += text; break;
        case Kind::String: out += Quoted(text); break;
        case Kind::Array:
        case Kind::Object: WriteItems(out, depth); break;
    }
}

void Json::WriteItems(std::string& out, std::optional<int> depth) const {
    const std::optional<int> inner = depth ? std::optional(*depth + 1) : std::nullopt;
    out += IsObject() ? '{' : '[';
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        BreakLine(out, inner);
        if (IsObject()) out.append(Quoted(keys[i])).append(depth ? ": " : ":");
        items[i].Write(out, inner);
    }
    // An empty container stays on one line, as {} or [].
    if (!items.empty()) BreakLine(out, depth);
    out += IsObject() ? '}' : ']';
}
