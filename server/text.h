#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// An empty text has no pieces.
std::vector<std::string> Split(std::string_view text, char separator = ',');
std::string Join(const std::vector<std::string>& pieces);
// Appends `filler` to a comma list until it has `count` entries.
std::string PadList(std::string_view list, std::size_t count, const std::string& filler);
std::string ReplaceAll(std::string text, std::string_view mark, std::string_view replacement);

// Nothing unless the whole text is the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseFiniteNumber(std::string_view text);
bool IsFiniteNumber(std::string_view text);

std::string EscapeHtml(std::string_view text);
std::string Md5Hex(std::string_view text);

}  // namespace server
