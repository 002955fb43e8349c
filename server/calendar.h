#pragma once

#include <cstdint>
#include <string>

// Days follow this machine's time zone, as the game's own daily limits do.
namespace server {

using UnixTime = std::int64_t;  // seconds
using Day = std::int64_t;       // calendar days since 1 January 1970

inline constexpr UnixTime secondsPerDay = 86400;

Day DayOf(UnixTime time);
UnixTime StartOf(Day day);
// "2025-01-31 18:05:00"
std::string DateTimeText(UnixTime time);
// "+07:00"
std::string ZoneText(UnixTime time);

// Something that comes back: it opens every so many days, counted from a Monday, and stays open for some of them.
struct Schedule {
    int every = 1;
    int lasts = 1;
    int shift = 0;  // days by which the rounds start later

    // Of the latest round that has begun.
    UnixTime Start(UnixTime now) const;
    UnixTime End(UnixTime now) const;
    bool IsOpen(UnixTime now) const { return now < End(now); }
};

}  // namespace server
