/*
 * Checks the two text forms for moments in time: a date text that keeps its kind and offset, and
 * an exit time written as one signed number. Most checks go to text and back, and tables of
 * malformed input must give no value. The elapsed time test changes the process's time zone and
 * has to put it back.
 */
#include "progress/profile/exit_time.h"
#include "progress/profile/local_date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace std::chrono;

TEST(LocalDateTime, TextFormTable) {
    struct Case {
        const char* text;
        LocalDateTime::Kind kind;
        int offset;
    };
    // Offsets are signed minutes: "-05:30" is -(5 * 60 + 30) = -330. "Z" and "+00:00" both have
    // offset 0 but differ in kind, and the kind decides which of them is written back.
    const Case cases[] = {
        {"0001-01-01T00:00:00", LocalDateTime::Kind::Unspecified, 0},
        {"2026-12-29T23:05:01.1234567+03:00", LocalDateTime::Kind::Local, 180},
        {"2026-12-29T23:05:01.5-05:30", LocalDateTime::Kind::Local, -330},
        {"2024-02-29T00:00:00.0000001+00:00", LocalDateTime::Kind::Local, 0},
        {"9999-12-31T23:59:59.9999999Z", LocalDateTime::Kind::Utc, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = LocalDateTime::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->kind, c.kind) << c.text;
        EXPECT_EQ(parsed->offsetMinutes, c.offset) << c.text;
        EXPECT_EQ(parsed->ToText(), c.text);
    }
    EXPECT_EQ(LocalDateTime::MinValue().ToText(), "0001-01-01T00:00:00");
    // Trailing zeros of the fraction are dropped, a zero fraction disappears.
    EXPECT_EQ(LocalDateTime::Parse("2026-01-02T03:04:05.1200000Z")->ToText(), "2026-01-02T03:04:05.12Z");
    EXPECT_EQ(LocalDateTime::Parse("2026-01-02T03:04:05.000Z")->ToText(), "2026-01-02T03:04:05Z");

    // Covers calendar limits (month 13, 30 February, hour 24, year 0), the separator, a fraction
    // of eight digits or none, a one-digit offset hour, and text after the end.
    for (const char* bad : {"", "2026-13-01T00:00:00", "2026-02-30T00:00:00", "2026-01-01 00:00:00",
                            "2026-01-01T24:00:00", "2026-01-01T00:00:00.12345678", "2026-01-01T00:00:00.",
                            "2026-01-01T00:00:00+3:00", "0000-01-01T00:00:00", "2026-01-01T00:00:00Zjunk"}) {
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
    }
}

TEST(LocalDateTime, NowCarriesTheMachineOffset) {
    // The machine's zone is unknown, so the test compares instants and not wall clock values; that
    // holds in every zone.
    const auto moment = sys_days(year(2026) / 7 / 1) + hours(12);
    const LocalDateTime local = LocalDateTime::FromSystemTime(moment);
    EXPECT_EQ(local.kind, LocalDateTime::Kind::Local);
    EXPECT_EQ(local.ToSystemTime(), moment);
}

TEST(ExitTime, IsUtcTicksWithTheLocalBitSet) {
    // A tick is 100 ns counted from the year 1. This date is 737424 days later, and 737424 *
    // 864000000000 gives the tick count below.
    const auto moment = sys_days(year(2020) / 1 / 1);
    // 637134336000000000 ticks, minus 2^63 once the top bit is set.
    EXPECT_EQ(ExitTime::ToText(moment), "-8586237700854775808");
    EXPECT_EQ(ExitTime::Parse("-8586237700854775808"), moment);

    // 123.4567 seconds past midnight. A microsecond is ten ticks, so nothing is lost on the way to
    // text and back.
    const auto precise =
        system_clock::time_point(sys_days(year(2026) / 12 / 29)) + microseconds(123456700) / 100 * 100;
    EXPECT_EQ(ExitTime::Parse(ExitTime::ToText(precise)), precise);

    // The 20-digit number does not fit in 64 bits, and the last one is the first tick after the
    // year 9999.
    for (const char* bad : {"", "abc", "12 ", "-", "99999999999999999999", "3155378976000000000"}) {
        EXPECT_FALSE(ExitTime::Parse(bad)) << bad;
    }
}

TEST(ExitTime, ElapsedSecondsIgnoresOffsetChanges) {
    // 00:30 UTC, half an hour before Berlin moves its clocks forward. Two hours later the wall
    // clock there has gone from 01:30 to 04:30, yet the result must be 7200 seconds, not 10800.
    const auto left = sys_days(year(2026) / 3 / 29) + minutes(30);
    const std::string text = ExitTime::ToText(left);
    EXPECT_DOUBLE_EQ(*ExitTime::ElapsedSeconds(text, left + seconds(90)), 90.0);
    // The same instants measured under a zone that moves to summer time in between.
    const char* savedTz = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv. From here on savedTz only
    // tells whether the variable was set, since an unset TZ and an empty one do not mean the same.
    const std::string saved = savedTz ? savedTz : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const std::string berlinText = ExitTime::ToText(left);
    EXPECT_DOUBLE_EQ(*ExitTime::ElapsedSeconds(berlinText, left + hours(2)), 7200.0);
    if (savedTz) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // The C library takes up the restored zone only after this call; later tests in the same
    // process depend on it.
    tzset();
    EXPECT_FALSE(ExitTime::ElapsedSeconds("not a number", left));
}

}  // namespace
