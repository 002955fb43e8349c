// Enumerations that know the names of their values.
//
//     ENUM(Rarity, Common, Rare, Epic = 5)        inside a class: NESTED_ENUM
//     NameOf(Rarity::Rare) == "Rare";  ParseEnum<Rarity>("Epic");  EnumValues<Rarity>()
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/value_type.h"

// Both views point into string literals made by the macros below, so they last as long as the
// program.
struct EnumSource {
    std::string_view name, values;
};

#define ENUM(Name, ...)              \
    enum class Name { __VA_ARGS__ }; \
    [[maybe_unused]] constexpr EnumSource SourceOfEnum(Name) { return {#Name, #__VA_ARGS__}; }

// A friend rather than a member, so that argument-dependent lookup finds it from the enum's type
// alone, as NamedEnum and EnumEntries need.
#define NESTED_ENUM(Name, ...)       \
    enum class Name { __VA_ARGS__ }; \
    friend constexpr EnumSource SourceOfEnum(Name) { return {#Name, #__VA_ARGS__}; }

template <class E>
concept NamedEnum = requires(E value) { SourceOfEnum(value); };

std::vector<EnumEntry> ParseEnumSource(std::string_view values);
std::string NameOfEnumValue(std::span<const EnumEntry> entries, int value);

template <NamedEnum E>
std::span<const EnumEntry> EnumEntries() {
    // Parsed on the first call for each enum type and never changed afterwards, which keeps the
    // returned span valid.
    static const std::vector<EnumEntry> entries = ParseEnumSource(SourceOfEnum(E{}).values);
    return entries;
}

// A value without a name gives its number.
template <NamedEnum E>
std::string NameOf(E value) {
    return NameOfEnumValue(EnumEntries<E>(), static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        // The match is exact, case included.
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    // In the order written; two names for one number give that value twice.
    for (const EnumEntry& entry : EnumEntries<E>()) values.push_back(static_cast<E>(entry.value));
    return values;
}
