/*
 * Converts between system-clock moments, 100 ns tick counts and ISO 8601 text. The ticks hold the
 * wall clock, so a local value already includes its offset: FromSystemTime adds it and
 * ToSystemTime takes it off again, while ToText and Parse leave the ticks unshifted and carry the
 * offset beside them. Parse walks the text with one position, which the digit and character
 * helpers move on only when they succeed.
 */
#include "progress/profile/local_date_time.h"

#include <cstdio>
#include <ctime>
#include <limits>

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = LocalDateTime::kUnixEpochTicks / LocalDateTime::kTicksPerDay;

// The division drops the time of day, but it rounds down only for ticks of 0 or more, so ToText
// clamps before calling. Tick 0 gives day -719162 counted from 1970, which is 0001-01-01.
std::chrono::year_month_day DateOf(std::int64_t ticks) {
    const std::int64_t days = ticks / LocalDateTime::kTicksPerDay - kEpochDays;
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(days)));
}

int OffsetMinutesAt(std::time_t seconds) {
    std::tm local{};
    // The offset is the one in force at that moment, summer time included; tm_gmtoff counts
    // seconds east of UTC, so 10800 becomes 180 minutes.
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

// Reads exactly `count` digits.
bool Digits(std::string_view text, std::size_t& at, std::size_t count, int& out) {
    // The length is checked before the loop, so no index passes the end of the text.
    if (at + count > text.size())
        return false;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

}  // namespace

LocalDateTime LocalDateTime::FromSystemTime(std::chrono::system_clock::time_point moment) {
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(moment.time_since_epoch()).count();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    LocalDateTime result;
    result.kind = Kind::Local;
    result.offsetMinutes = OffsetMinutesAt(seconds);
    // An offset of 180 minutes adds 108,000,000,000 ticks, and ToSystemTime must subtract the same
    // amount to name the same moment.
    result.ticks = sinceEpoch + kUnixEpochTicks + std::int64_t{result.offsetMinutes} * 60 * kTicksPerSecond;
    return result;
}

LocalDateTime LocalDateTime::Now() {
    return FromSystemTime(std::chrono::system_clock::now());
}

std::chrono::system_clock::time_point LocalDateTime::ToSystemTime() const {
    std::int64_t utcTicks = ticks;
    if (kind == Kind::Local)
        utcTicks -= std::int64_t{offsetMinutes} * 60 * kTicksPerSecond;
    // The system clock counts nanoseconds in 64 bits (years 1678..2262); clamp rather than overflow.
    using Clock = std::chrono::system_clock;
    // One tick is 100 ns, so dividing the 64-bit maximum by 100 gives the largest count whose
    // conversion to nanoseconds still fits. MinValue() therefore comes back as the low limit, not
    // as year 1.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 100;
    std::int64_t unixTicks = utcTicks - kUnixEpochTicks;
    if (unixTicks > kLimit)
        unixTicks = kLimit;
    if (unixTicks < -kLimit)
        unixTicks = -kLimit;
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Ticks(unixTicks)));
}

std::string LocalDateTime::ToText() const {
    // Ticks outside years 1 to 9999 are written as the nearest end of that range, which keeps the
    // year at four digits and the remainders below from going negative.
    const std::int64_t clamped = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
    const std::chrono::year_month_day date = DateOf(clamped);
    const std::int64_t dayTicks = clamped % kTicksPerDay;
    const int hour = static_cast<int>(dayTicks / (3600 * kTicksPerSecond));
    const int minute = static_cast<int>(dayTicks / (60 * kTicksPerSecond) % 60);
    const int second = static_cast<int>(dayTicks / kTicksPerSecond % 60);
    const int fraction = static_cast<int>(dayTicks % kTicksPerSecond);

    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d",
                               static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                               static_cast<unsigned>(date.day()), hour, minute, second);
    std::string text(buffer, static_cast<std::size_t>(length));
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07d", fraction);
        std::string digits(buffer);
        // A fraction of 1234000 prints as ".1234000" and ends as ".1234". The loop stops before
        // the point because a fraction other than 0 has at least one digit that is not '0'.
        while (digits.back() == '0')
            digits.pop_back();
        text += digits;
    }
    if (kind == Kind::Utc) {
        text += 'Z';
    } else if (kind == Kind::Local) {
        // The sign is split off first so that it appears once: -210 minutes becomes "-03:30".
        const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        length = std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+',
                               magnitude / 60, magnitude % 60);
        text.append(buffer, static_cast<std::size_t>(length));
    }
    return text;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) ||
        !Expect(text, at, '-') || !Digits(text, at, 2, day) || !Expect(text, at, 'T') ||
        !Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute) ||
        !Expect(text, at, ':') || !Digits(text, at, 2, second)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses days such as 30 February but accepts year 0, which lies before tick 0 and so
    // needs its own test. A leap second written as 60 is refused too.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::size_t digits = 0;
        std::int64_t scale = kTicksPerSecond;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // An eighth digit is refused, not rounded, since a tick is the smallest step. Each
            // digit is worth a tenth of the one before: ".25" adds 2,000,000 and then 500,000
            // ticks.
            if (++digits > 7)
                return std::nullopt;
            scale /= 10;
            fraction += (text[at] - '0') * scale;
            ++at;
        }
        if (digits == 0)
            return std::nullopt;
    }

    LocalDateTime result;
    // Text that ends after the time stays Unspecified. "+00:00" gives Local with offset 0, which
    // does not compare equal to the same time written with "Z".
    if (at < text.size()) {
        if (text[at] == 'Z') {
            ++at;
            result.kind = Kind::Utc;
        } else if (text[at] == '+' || text[at] == '-') {
            const bool negative = text[at] == '-';
            ++at;
            int offsetHours = 0, offsetMins = 0;
            if (!Digits(text, at, 2, offsetHours) || !Expect(text, at, ':') ||
                !Digits(text, at, 2, offsetMins) || offsetHours > 14 || offsetMins > 59) {
                return std::nullopt;
            }
            result.kind = Kind::Local;
            result.offsetMinutes = (negative ? -1 : 1) * (offsetHours * 60 + offsetMins);
        } else {
            return std::nullopt;
        }
    }
    if (at != text.size())
        return std::nullopt;

    // sys_days counts from 1970, so the epoch days are added to count from year 1. The parsed
    // offset is not applied here, because ticks keep the wall clock.
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kEpochDays;
    result.ticks =
        days * kTicksPerDay + (std::int64_t{hour} * 3600 + minute * 60 + second) * kTicksPerSecond + fraction;
    return result;
}
