// Where the game's own web pages are.
#pragma once

#include <string>

// A page of the game's web address, such as "page/terms.html"; a whole address passes unchanged.
std::string PageAddress(const std::string& page);
