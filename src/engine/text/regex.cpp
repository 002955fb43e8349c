/*
 * Wraps std::regex so that its header stays out of regex.h. Every search runs on a copy of at most
 * kSearchLimit bytes, and the results are copied into RegexMatch, so they outlive the text and
 * that copy. Copies of a Regex share one compiled expression, which stays constant.
 */
#include "engine/text/regex.h"

#include <regex>

struct Regex::Compiled {
    std::regex expression;
};

namespace {

RegexMatch ToMatch(const std::smatch& found) {
    // The smatch points into the caller's local string, so the groups are copied out as strings. A
    // group that took no part in the match becomes "".
    return {.position = static_cast<size_t>(found.position()), .groups = {found.begin(), found.end()}};
}

std::string Searchable(std::string_view text) { return std::string(text.substr(0, Regex::kSearchLimit)); }

}  // namespace

Regex::Regex(std::string_view pattern, Case letterCase) {
    const auto flags = letterCase == Case::Ignore ? std::regex::ECMAScript | std::regex::icase : std::regex::ECMAScript;
    compiled = std::make_shared<Compiled>(Compiled{std::regex(std::string(pattern), flags)});
}

std::string Regex::Escape(std::string_view literal) {
    constexpr std::string_view special = R"(\^$.|?*+()[]{})";
    std::string pattern;
    for (const char c : literal) {
        // A backslash makes the next character literal: "1.5" becomes "1\.5".
        if (special.find(c) != special.npos) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const {
    const std::string searched = Searchable(text);
    std::smatch found;
    if (!std::regex_search(searched, found, compiled->expression)) return std::nullopt;
    return ToMatch(found);
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    const std::string searched = Searchable(text);
    std::vector<RegexMatch> matches;
    // The iterator keeps pointers into the searched string and the expression, so both must
    // outlive the loop.
    for (std::sregex_iterator it(searched.begin(), searched.end(), compiled->expression), end; it != end; ++it) {
        matches.push_back(ToMatch(*it));
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    const std::string searched = Searchable(text);
    return std::regex_replace(searched, compiled->expression, std::string(replacement))
        .append(text.substr(searched.size()));
}
