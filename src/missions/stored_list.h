// The lists that the mission records keep as texts such as "3,0,1".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/numbers.h"

// Exactly `count` values. A list stored before the authored one grew is padded with zeros.
inline std::vector<int> ReadStoredList(std::string_view text, std::size_t count) {
    std::vector<int> values = SplitInts(text);
    values.resize(count);
    return values;
}

// One number or flag of each shared entry.
template <class Entries, class Member>
std::string WriteStoredList(const Entries& entries, Member member) {
    std::vector<int> values;
    for (const auto& entry : entries) values.push_back((*entry).*member);
    return JoinNumbers(values);
}
