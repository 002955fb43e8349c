#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/numbers.h"

// A JSON value. Reading is lenient and never throws: what is missing is null, null reads as "" or 0, and numbers and
// texts are interchangeable. Members keep their order. For whole records see engine/storage/records.h.
//
//   const Json reply = Json::Parse(text);
//   for (const Json& item : reply["nws"].Items()) Show(item["title"].AsString(), item["menu"].AsInt());
//
//   Json::Object().Set("id", 7).Set("tags", Json::Array().Add("new")).ToText()     // {"id":7,"tags":["new"]}
class Json {
public:
    Json() = default;
    Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(float value) : Json(Number(::ToText(value))) {}
    Json(double value) : Json(Number(::ToText(value))) {}
    template <std::integral Integer>
    Json(Integer value) : kind(std::same_as<Integer, bool> ? Kind::Bool : Kind::Number), text(::ToText(value)) {}
    static Json Object() { return Json(Kind::Object); }
    static Json Array() { return Json(Kind::Array); }
    // A number that keeps the digits it was written with.
    static Json Number(std::string digits);

    // Null when the text is not JSON.
    static Json Parse(std::string_view text) { return TryParse(text).value_or(Json()); }
    static std::optional<Json> TryParse(std::string_view text);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsObject() const { return kind == Kind::Object; }
    bool IsArray() const { return kind == Kind::Array; }
    // A text, a number or a truth: what a reader can take as a value, where a list, an object or null would read as
    // "" or 0.
    bool IsPlain() const { return kind == Kind::String || kind == Kind::Number || kind == Kind::Bool; }
    // A number, or a text that is one.
    bool IsNumeric() const { return (kind == Kind::String || kind == Kind::Number) && TryParseDouble(text); }

    bool Has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;
    // The elements of an array, or the values of an object. Keep the Json in a variable while looping over them.
    const std::vector<Json>& Items() const { return items; }
    const std::vector<std::string>& Keys() const { return keys; }
    int Count() const { return static_cast<int>(items.size()); }

    // true reads "True"; null, arrays and objects read "".
    const std::string& AsString() const { return text; }
    // A fraction is cut off. What is no number, or does not fit, gives the fallback.
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    // true, the text "true" in any case, or a number other than 0.
    bool AsBool() const;

    // Set makes this an object and Add an array, when it is not one already.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json value);

    std::string ToText() const;
    // A member on each line, indented by four spaces.
    std::string ToPrettyText() const;

private:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    class Builder;

    explicit Json(Kind kind) : kind(kind) {}
    void Write(std::string& out, std::optional<int> depth) const;
    void WriteItems(std::string& out, std::optional<int> depth) const;

    Kind kind = Kind::Null;
    std::string text;
    std::vector<std::string> keys;
    std::vector<Json> items;
};
