/*
 * Words a time span by its largest units, and finds midnights by cutting the time of day off a
 * date.
 */
#include "missions/countdown_text.h"

#include <fmt/core.h>

#include <algorithm>

std::string CountdownText(TimeSpan left) {
    left = std::max(left, TimeSpan());
    // Zero hours are left out and the minutes do not take their place: 2 days and 40 minutes read
    // "2 Day".
    if (left.Days() > 0) {
        if (left.Hours() == 0) return fmt::format("{} Day", left.Days());
        return fmt::format("{} Day, {} Hour", left.Days(), left.Hours());
    }
    if (left.Hours() > 0) {
        if (left.Minutes() == 0) return fmt::format("{} Hour", left.Hours());
        return fmt::format("{} Hour, {} Minute", left.Hours(), left.Minutes());
    }
    if (left.Minutes() == 0) return fmt::format("{} Second", left.Seconds());
    return fmt::format("{} Minute, {} Second", left.Minutes(), left.Seconds());
}

TimeSpan TimeUntilMidnight(int days) {
    const DateTime now = DateTime::Now();
    return now.Date().AddDays(days) - now;
}

DateTime StartOfWeek(DateTime day) {
    // Monday counts as 1 and Sunday as 0, so a Sunday gives (0 + 6) % 7 = 6 and belongs to the
    // week begun six days before.
    const int daysSinceMonday = (static_cast<int>(day.DayOfWeek()) + 6) % 7;
    return day.Date().AddDays(-daysSinceMonday);
}

TimeSpan TimeUntilNextWeek() { return StartOfWeek(DateTime::Now()).AddDays(7) - DateTime::Now(); }
