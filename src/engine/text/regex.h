#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RegexMatch {
    size_t position = 0;              // in bytes
    std::vector<std::string> groups;  // groups[0] is the whole match
};

// A regular expression in ECMAScript syntax, matched byte by byte.
class Regex {
public:
    enum class Case { Match, Ignore };

    // The matcher recurses for each byte, so text beyond this length is not searched: it could overflow the stack.
    static constexpr size_t kSearchLimit = 8192;

    // Throws when the pattern is not valid.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Match);
    // The pattern that matches exactly this text.
    static std::string Escape(std::string_view literal);

    // Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    std::optional<RegexMatch> Match(std::string_view text) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    // Replaces every match. In the replacement "$&" is the match and "$1" its first group.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};
