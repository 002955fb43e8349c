/*
 * Converts between Unix times, calendar days and text in the machine's time zone, and finds the
 * current round of a Schedule by counting in whole days.
 */
#include "server/calendar.h"

#include <fmt/core.h>

#include <cstdlib>
#include <ctime>

namespace server {
namespace {

// Day 0 was a Thursday, so day 4, 5 January 1970, was a Monday.
constexpr Day firstMonday = 4;

std::tm LocalTime(UnixTime time) {
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

// The zone's offset goes in before the division: at +07:00, 64,800 becomes 90,000, which is day 1.
Day DayOf(UnixTime time) { return (time + LocalTime(time).tm_gmtoff) / secondsPerDay; }

UnixTime StartOf(Day day) {
    std::tm midnight{};
    midnight.tm_year = 70;
    midnight.tm_mday = static_cast<int>(day + 1);  // mktime carries the excess into months and years
    // Lets mktime find out whether daylight saving time applies.
    midnight.tm_isdst = -1;
    return std::mktime(&midnight);
}

std::string DateTimeText(UnixTime time) {
    const std::tm local = LocalTime(time);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

std::string ZoneText(UnixTime time) {
    const long minutes = LocalTime(time).tm_gmtoff / 60;
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::labs(minutes) / 60, std::labs(minutes) % 60);
}

UnixTime Schedule::Start(UnixTime now) const {
    const Day today = DayOf(now);
    // The remainder of a negative number is negative in C++, hence the second one: with every 7
    // and no shift, day 2 gives -2, then 5, so its round began on day -3.
    const Day intoRound = ((today - firstMonday - shift) % every + every) % every;
    return StartOf(today - intoRound);
}

// Adding days, not seconds, keeps the end at midnight across a clock change.
UnixTime Schedule::End(UnixTime now) const { return StartOf(DayOf(Start(now)) + lasts); }

}  // namespace server
