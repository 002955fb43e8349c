#pragma once

#include <string>

#include "engine/text/dates.h"

// The two largest units, such as "2 Day, 5 Hour" or "40 Minute, 10 Second". A span that is over reads "0 Second".
std::string CountdownText(TimeSpan left);

// From now, by the device's clock, to the midnight that is `days` after the one that began today.
TimeSpan TimeUntilMidnight(int days = 1);

// The midnight that began the Monday of that day's week: the weekly missions start again there.
DateTime StartOfWeek(DateTime day);

// From now, by the device's clock, to the start of the coming Monday.
TimeSpan TimeUntilNextWeek();
