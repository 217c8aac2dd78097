#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A date-time as the stored profile writes it: wall-clock time in 100-nanosecond ticks since
// 0001-01-01 00:00:00, and what the wall clock is relative to (none, UTC, or a local offset).
// Text form: ISO 8601, "2026-12-29T23:05:01.1234567+03:00"; up to seven fractional digits with
// trailing zeros dropped; "Z" for UTC, nothing for an unspecified time (as the minimum value).
struct LocalDateTime {
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // Ticks of 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
    int offsetMinutes = 0;  // for Local: wall clock minus UTC

    // The current local time with this machine's UTC offset.
    static LocalDateTime Now();
    // The local time of a moment, with the offset in force at that moment.
    static LocalDateTime FromSystemTime(std::chrono::system_clock::time_point moment);
    // 0001-01-01T00:00:00, unspecified.
    static LocalDateTime MinValue() { return {}; }

    std::string ToText() const;
    // None unless the text is one of the forms written above (a date, "T", a time).
    static std::optional<LocalDateTime> Parse(std::string_view text);

    // The moment it names; an unspecified time is taken as UTC.
    std::chrono::system_clock::time_point ToSystemTime() const;

    bool operator==(const LocalDateTime&) const = default;
};
