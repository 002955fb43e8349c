#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

// The pieces between separators, without the blanks around them. Empty ones are left out.
inline std::vector<std::string_view> WordsOf(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(separator));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        const std::size_t first = word.find_first_not_of(' ');
        if (first != std::string_view::npos)
            words.push_back(word.substr(first, word.find_last_not_of(' ') + 1 - first));
    }
    return words;
}
