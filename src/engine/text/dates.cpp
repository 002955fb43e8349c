/*
 * Converts between calendar fields, Unix seconds and text, with milliseconds since the start of
 * 1970 as the single stored value. Formatting and parsing share TakeField, which cuts a format
 * into runs of equal characters: FieldText writes a run, and TakeValue reads one into DateFields,
 * which becomes a DateTime once its ranges are checked. Local time is the UTC value shifted by the
 * zone's offset, so ToUnix has to ask the C library to undo that shift.
 */
#include "engine/text/dates.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/clock.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace {

namespace chrono = std::chrono;

constexpr std::string_view kStandardFormat = "yyyy-MM-dd HH:mm:ss";
constexpr const char* kWeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

int DaysSinceEpoch(DateTime time) { return (time.Date() - DateTime()).Days(); }

chrono::year_month_day CalendarDate(DateTime time) { return chrono::sys_days(chrono::days(DaysSinceEpoch(time))); }

// Takes one run of equal characters, such as "yyyy" or "/", off the front of a format.
std::string_view TakeField(std::string_view& format) {
    // The format must not be empty, since its first character is read. "yyyy-MM" gives "yyyy" and
    // leaves "-MM".
    const std::string_view field = format.substr(0, format.find_first_not_of(format[0]));
    format.remove_prefix(field.size());
    return field;
}

std::vector<std::string> MonthNames(std::string_view field, const Culture& culture) {
    return Split(field == "MMM" ? culture.shortMonths : culture.months);
}

std::string FieldText(DateTime time, std::string_view field, const Culture& culture) {
    if (field == "dddd") return kWeekdayNames[static_cast<int>(time.DayOfWeek())];
    if (field.starts_with("MMM")) return MonthNames(field, culture).at(time.Month() - 1);
    // The run's length is the least width, and nothing is cut: day 9 is "9" for "d" and "09" for
    // "dd", while "yy" still writes 2025 in full.
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, field.size()); };
    switch (field[0]) {
        case 'y': return padded(time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        default: return std::string(field);
    }
}

// The values a format leaves out keep these defaults, so a clock-only format yields a time on 1
// January 1970.
struct DateFields {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    int* Named(char letter) {
        switch (letter) {
            case 'y': return &year;
            case 'M': return &month;
            case 'd': return &day;
            case 'H': return &hour;
            case 'm': return &minute;
            case 's': return &second;
            default: return nullptr;
        }
    }

    // Refuses dates such as 2025-02-29, which the DateTime constructor would carry over into
    // March. The fields are read from digits alone, so they need no check for negative values.
    bool Exist() const { return (chrono::year(year) / month / day).ok() && hour < 24 && minute < 60 && second < 60; }
};

bool TakeText(std::string_view& text, std::string_view expected) {
    // substr stops at the end of the text, so a text that is too short compares unequal.
    if (!EqualsIgnoreCase(text.substr(0, expected.size()), expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

size_t LeadingDigits(std::string_view text) { return std::min(text.find_first_not_of("0123456789"), text.size()); }

bool TakeMonthName(std::string_view& text, std::string_view field, int& month) {
    // Month names are read in English whatever the device's culture, unlike in Format, which
    // writes them in the culture it is given.
    const std::vector<std::string> names = MonthNames(field, Culture::Invariant());
    for (month = 1; month <= 12; ++month) {
        if (TakeText(text, names[month - 1])) return true;
    }
    return false;
}

bool TakeValue(std::string_view& text, std::string_view field, DateFields& fields) {
    if (field.starts_with("MMM")) return TakeMonthName(text, field, fields.month);
    int* value = fields.Named(field[0]);
    if (!value) return TakeText(text, field);

    // A single letter takes one or two digits, a longer run exactly its own length: "M" reads "3"
    // or "12", "MM" needs "03", and "yyyy" needs four digits.
    const size_t digits = std::min(LeadingDigits(text), std::max<size_t>(field.size(), 2));
    if (digits < field.size()) return false;
    *value = ParseInt(text.substr(0, digits));
    text.remove_prefix(digits);
    return true;
}

// Reads a format off the front of a text, which is left alone when it does not fit.
std::optional<DateTime> TakeDateTime(std::string_view& text, std::string_view format) {
    // Works on a copy, so that a format that fails halfway consumes nothing and TakeFirstOf can
    // try the next one on the same text.
    std::string_view rest = text;
    DateFields fields;
    while (!format.empty()) {
        if (!TakeValue(rest, TakeField(format), fields)) return std::nullopt;
    }
    if (!fields.Exist()) return std::nullopt;
    text = rest;
    return DateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
}

std::optional<DateTime> TakeFirstOf(std::string_view& text, std::initializer_list<std::string_view> formats) {
    for (const std::string_view format : formats) {
        if (const std::optional<DateTime> time = TakeDateTime(text, format)) return time;
    }
    return std::nullopt;
}

std::optional<TimeSpan> ZoneOffset(std::string_view zone) {
    if (zone == "Z") return TimeSpan();
    const bool west = zone.starts_with('-');
    // The offset is read as a time of day on the default date: "-05:30" becomes 5 hours 30
    // minutes, then is negated. The colon is required, so "+0530" gives nothing.
    const std::optional<DateTime> offset = DateTime::TryParseExact(zone, west ? "-HH:mm" : "+HH:mm");
    if (!offset) return std::nullopt;
    return west ? TimeSpan() - offset->TimeOfDay() : offset->TimeOfDay();
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // About 9,500 years: a wild number from a reply must not overflow the calendar.
    constexpr double limit = 3e11;
    // NaN is caught first because clamp would let it through to llround, which has no defined
    // result for it. The largest value kept is 3e14 milliseconds, well within 64 bits.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -limit, limit) * 1000));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days firstOfMonth = chrono::year(year) / month / 1;
    // Days and times are added to the first of the month, so they may run over: 32 January is 1
    // February, and hour 24 is the next midnight. The month itself must be 1 to 12.
    const auto time = firstOfMonth + chrono::days(day - 1) + chrono::seconds(hour * 3600 + minute * 60 + second);
    sinceEpoch = TimeSpan(chrono::milliseconds(time.time_since_epoch()).count());
}

DateTime DateTime::Now() { return FromUnix(Time::UnixNow()); }

DateTime DateTime::UtcNow() { return UtcFromUnix(Time::UnixNow()); }

DateTime DateTime::FromUnix(double seconds) {
    const DateTime utc = UtcFromUnix(seconds);
    const std::time_t instant = utc.UtcToUnix();
    std::tm local{};
    localtime_r(&instant, &local);
    // The offset is the one in force at that instant, daylight saving included: with 3600 seconds,
    // 12:00 UTC shows as 13:00.
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime DateTime::UtcFromUnix(double seconds) { return DateTime(TimeSpan::FromSeconds(seconds)); }

int64_t DateTime::ToUnix() const {
    // gmtime_r only splits the wall-clock value into fields, without shifting it. mktime then
    // reads those fields as local time: 13:00 in a zone one hour ahead of UTC gives the instant
    // 12:00 UTC.
    const std::time_t asIfUtc = UtcToUnix();
    std::tm fields{};
    gmtime_r(&asIfUtc, &fields);
    fields.tm_isdst = -1;  // the zone's rules decide
    return std::mktime(&fields);
}

// Rounds down on both sides of 1970: half a second before it is -1, not 0.
int64_t DateTime::UtcToUnix() const { return static_cast<int64_t>(std::floor(sinceEpoch.TotalSeconds())); }

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// Both chrono's encoding and the enum count from Sunday as 0, which also makes the value an index
// into kWeekdayNames.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(CalendarDate(*this)).c_encoding()); }

DateTime DateTime::Date() const {
    // Floors instead of truncating, so one millisecond before 1970 belongs to 31 December 1969 and
    // TimeOfDay is not negative.
    return DateTime(
        TimeSpan::FromDays(chrono::floor<chrono::days>(chrono::milliseconds(sinceEpoch.milliseconds)).count()));
}

std::string DateTime::ToText() const { return Format(kStandardFormat); }

std::string DateTime::Format(std::string_view format, const Culture& culture) const {
    std::string text;
    while (!format.empty()) text += FieldText(*this, TakeField(format), culture);
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view rest = trimmed;
    const std::optional<DateTime> date = TakeFirstOf(rest, {"yyyy-M-d", "M/d/yyyy", "d MMMM yyyy", "d MMM yyyy"});
    if (!date || rest.empty()) return date;

    // The forms with seconds come first. Otherwise " H:mm" would accept "14:05:00" and leave ":00"
    // to be taken for a zone.
    const std::optional<DateTime> clock = TakeFirstOf(rest, {" H:mm:ss", "TH:mm:ss", " H:mm", "TH:mm"});
    if (!clock) return std::nullopt;
    const DateTime time = *date + clock->TimeOfDay();
    // Fractions of a second are dropped, not rounded.
    if (TakeText(rest, ".")) rest.remove_prefix(LeadingDigits(rest));
    if (rest.empty()) return time;

    const std::optional<TimeSpan> offset = ZoneOffset(rest);
    if (!offset) return std::nullopt;
    // Taking the offset away gives UTC, which FromUnix turns into local time: "14:05:00+02:00" is
    // 12:05 UTC. Text without a zone has returned above, taken as local already.
    return FromUnix(static_cast<double>((time - *offset).UtcToUnix()));
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    const std::optional<DateTime> time = TakeDateTime(text, format);
    // TakeDateTime has advanced this copy of the view, so anything left over, even a trailing
    // space, makes the text unfit.
    return text.empty() ? time : std::nullopt;
}
