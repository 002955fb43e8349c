// Calendar dates and lengths of time, to the millisecond.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/culture.h"

// A length of time, which may be negative.
class TimeSpan {
public:
    TimeSpan() = default;
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The whole parts, as a countdown shows them: 26.5 hours are 1 day, 2 hours and 30 minutes.
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds + other.milliseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(milliseconds - other.milliseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    friend class DateTime;
    explicit TimeSpan(int64_t milliseconds) : milliseconds(milliseconds) {}

    int64_t milliseconds = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// What a calendar and a wall clock show. It carries no time zone, so every day has 24 hours; it is the device's local
// time unless it came from a function with Utc in its name. The default is the start of 1970.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // By the engine's calendar clock, which tests and the driver move.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    static DateTime FromUnix(double seconds);
    static DateTime UtcFromUnix(double seconds);
    int64_t ToUnix() const;
    int64_t UtcToUnix() const;

    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int DayOfYear() const;  // 1 to 366
    Weekday DayOfWeek() const;
    // The midnight that began this day. Compare these to tell whether a new day has come.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const { return DateTime(sinceEpoch + span); }
    DateTime operator-(TimeSpan span) const { return DateTime(sinceEpoch - span); }
    TimeSpan operator-(DateTime earlier) const { return sinceEpoch - earlier.sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

    // "2025-03-09 14:05:00". It is the same in every culture, so a stored date survives a change of language.
    std::string ToText() const;
    // The fields are yyyy, M, MM, MMM, MMMM, d, dd, dddd (the English weekday), H, HH, mm and ss; all else is copied.
    std::string Format(std::string_view format, const Culture& culture = Culture::Device()) const;

    // Reads ToText's form, ISO 8601 (a "Z" or an offset is turned into local time), "3/9/2025 14:05:00" and
    // "9 March 2025". The seconds, or the whole time, may be missing.
    static std::optional<DateTime> TryParse(std::string_view text);
    // Reads one format, such as "dd/MM/yyyy HH:mm:ss".
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

private:
    explicit DateTime(TimeSpan sinceEpoch) : sinceEpoch(sinceEpoch) {}

    TimeSpan sinceEpoch;
};
