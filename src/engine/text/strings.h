// Small operations on UTF-8 text. For "{0}"-style texts use fmt::format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Keeps empty pieces: "a,,b," has four, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator = ',');
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator = ',');
std::string Join(const std::vector<std::string>& pieces, std::string_view separator = ",");
// JoinRepeated("0", 3) is "0,0,0". A count of 0 or less gives "".
std::string JoinRepeated(std::string_view piece, int count, std::string_view separator = ",");

std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Empty, or white space only.
bool IsBlank(std::string_view text);

// Case is changed, and ignored, for the letters A to Z only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

// These count characters, where std::string counts bytes.
int Utf8Length(std::string_view text);
std::string Utf8Prefix(std::string_view text, int length);
