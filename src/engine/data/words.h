#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

// Takes the next piece before a separator off the front of `text`, without the blanks around it. Empty ones are
// skipped, so it is empty only when nothing is left.
inline std::string_view TakeWord(std::string_view& text, char separator) {
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(separator));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        const std::size_t first = word.find_first_not_of(' ');
        if (first != std::string_view::npos) return word.substr(first, word.find_last_not_of(' ') + 1 - first);
    }
    return {};
}

// The pieces between separators, without the blanks around them. Empty ones are left out.
inline std::vector<std::string_view> WordsOf(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (std::string_view word = TakeWord(text, separator); !word.empty(); word = TakeWord(text, separator)) {
        words.push_back(word);
    }
    return words;
}
