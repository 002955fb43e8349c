/*
 * Turns the written list of an enum's values into names and numbers, counting as C++ does, and
 * finds the name for a number.
 */
#include "engine/data/enum.h"

#include <algorithm>

#include "engine/data/words.h"

std::vector<EnumEntry> ParseEnumSource(std::string_view values) {
    std::vector<EnumEntry> entries;
    int next = 0;
    for (const std::string_view item : WordsOf(values, ',')) {
        const std::vector<std::string_view> sides = WordsOf(item, '=');
        // Base 0 also accepts hexadecimal. "A, B = 5, C" gives 0, 5 and 6.
        if (sides.size() > 1) next = std::stoi(std::string(sides[1]), nullptr, 0);
        entries.push_back({sides[0], next++});
    }
    return entries;
}

std::string NameOfEnumValue(std::span<const EnumEntry> entries, int value) {
    const auto entry = std::ranges::find(entries, value, &EnumEntry::value);
    return entry == entries.end() ? std::to_string(value) : std::string(entry->name);
}
