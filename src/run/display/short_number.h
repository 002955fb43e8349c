// Numbers short enough for a counter.
#pragma once

#include <string>

// 999, 12K, 1.23M.
std::string ShortNumber(int number);
