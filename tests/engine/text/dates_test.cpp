/*
 * Checks clock readings, calendar arithmetic, formatting and parsing of dates in one fixed time
 * zone. The fixture puts that zone into the process environment before each test and restores the
 * former one afterwards, so local times come out the same on every machine.
 */
#include "engine/text/dates.h"

#include <ctime>

#include "support/engine_test.h"

namespace {

// Runs in central Europe, whose summer time began on 29 March 2026.
class Dates : public EngineTest {
protected:
    Dates() {
        if (const char* zone = getenv("TZ")) ownZone = zone;
        // POSIX counts the offset westwards, so -1 means one hour ahead of UTC. The C library
        // rereads TZ at tzset().
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~Dates() override {
        // An empty optional means that TZ was not set at all, which differs from set but empty.
        ownZone ? setenv("TZ", ownZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> ownZone;
};

TEST_F(Dates, TheLocalDayFollowsTheEnginesCalendarClock) {
    EXPECT_EQ(DateTime::Now().ToText(), "2026-01-01 13:00:00");
    EXPECT_EQ(DateTime::Now().DayOfWeek(), Weekday::Thursday);

    // From 13:00 local to 00:30 on the 2nd, which is still 23:30 on the 1st in UTC.
    AdvanceCalendar(11.5 * 3600);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 2));
    EXPECT_EQ(DateTime::UtcNow().Day(), 1);
}

TEST_F(Dates, SummerTimeMovesTheClockButNeverShortensACalendarDay) {
    const DateTime before(2026, 3, 28, 12);
    const DateTime after = before.AddDays(1);
    // Noon to noon across the change is 23 real hours, yet one calendar day.
    EXPECT_EQ(after.ToUnix() - before.ToUnix(), 23 * 3600);
    EXPECT_EQ(DateTime::FromUnix(after.ToUnix()), after);
    EXPECT_EQ((after - before).Days(), 1);
}

TEST_F(Dates, CountsAcrossLeapDaysAndBefore1970) {
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(2), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2024, 12, 31, 23).DayOfYear(), 366);
    EXPECT_EQ(DateTime::UtcFromUnix(-1).ToText(), "1969-12-31 23:59:59");
    EXPECT_GT(DateTime::FromUnix(1e300).Year(), 9000);

    // The 4.9 seconds must come out as 4: the parts are cut off, not rounded.
    const TimeSpan left = TimeSpan::FromSeconds(86400 + 2 * 3600 + 3 * 60 + 4.9);
    EXPECT_EQ((std::vector{left.Days(), left.Hours(), left.Minutes(), left.Seconds()}), (std::vector{1, 2, 3, 4}));
}

TEST_F(Dates, Formats) {
    const DateTime time(2026, 3, 9, 4, 5, 6);
    EXPECT_EQ(time.Format("dd/MM/yyyy HH:mm:ss"), "09/03/2026 04:05:06");
    EXPECT_EQ(time.Format("dddd, d MMMM"), "Monday, 9 March");
    EXPECT_EQ(time.Format("dd MMM yyyy", Culture::Named("de-DE")), "09 Mär 2026");
}

TEST_F(Dates, ReadsTheUsualFormsAndRefusesImpossibleDates) {
    // Forms with an offset are turned into local time: 08:05 at -05:00 is 13:05 UTC, hence 14:05
    // here. With slashes the month comes first.
    for (const char* text : {"2026-03-09 14:05:00", "2026-03-09T14:05", "2026-03-09T13:05:00.123Z",
                             "2026-03-09T08:05:00-05:00", " 3/9/2026 14:05:00", "9 March 2026 14:05"}) {
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2026, 3, 9, 14, 5)) << text;
    }
    for (const char* text : {"", "0", "2026-02-30", "2026-13-01", "2026-03-09 24:00:00", "2026-03-09 soon"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_EQ(DateTime::TryParseExact("09/03/2026", "dd/MM/yyyy"), DateTime(2026, 3, 9));
    EXPECT_FALSE(DateTime::TryParseExact("9/3/2026", "dd/MM/yyyy"));
    EXPECT_FALSE(DateTime::TryParseExact("09/03/2026 10:00", "dd/MM/yyyy"));
}

}  // namespace
