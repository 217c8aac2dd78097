/*
 * Turns a moment into the decimal text of one 64-bit number and back: the low 62 bits hold ticks,
 * the top two say how to read them. ToText writes the local flag with UTC ticks, and
 * ElapsedSeconds measures from whatever Parse recovers.
 */
#include "progress/profile/exit_time.h"

#include "progress/profile/local_date_time.h"

#include <charconv>
#include <ctime>

namespace {

constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kUtcFlag = 0x4000'0000'0000'0000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;

}  // namespace

std::string ExitTime::ToText(std::chrono::system_clock::time_point moment) {
    const LocalDateTime local = LocalDateTime::FromSystemTime(moment);
    std::int64_t utcTicks =
        local.ticks - std::int64_t{local.offsetMinutes} * 60 * LocalDateTime::kTicksPerSecond;
    // Removing the offset can push a time near either end of the calendar out of range; clamping
    // also keeps the ticks clear of the flag bits.
    if (utcTicks < 0)
        utcTicks = 0;
    if (utcTicks > LocalDateTime::kMaxTicks)
        utcTicks = LocalDateTime::kMaxTicks;
    const std::uint64_t bits = static_cast<std::uint64_t>(utcTicks) | kLocalFlag;
    // The local flag is the sign bit, so the text written is always a negative number.
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<std::chrono::system_clock::time_point> ExitTime::Parse(std::string_view text) {
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops early and is refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    const std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // 62 bits can hold more than the calendar allows.
    if (ticks > LocalDateTime::kMaxTicks)
        return std::nullopt;
    LocalDateTime moment;
    moment.ticks = ticks;
    if (bits & (kLocalFlag | kUtcFlag)) {
        // Local and UTC times both carry UTC ticks.
        moment.kind = LocalDateTime::Kind::Utc;
        return moment.ToSystemTime();
    }
    // No kind: the ticks are of the local wall clock.
    moment.kind = LocalDateTime::Kind::Utc;
    // Reads the ticks as UTC to find an offset, then subtracts it: 12:00 at +120 minutes becomes
    // 10:00 UTC.
    const auto asIfUtc = moment.ToSystemTime();
    const LocalDateTime there = LocalDateTime::FromSystemTime(asIfUtc);
    return asIfUtc - std::chrono::minutes(there.offsetMinutes);
}

std::optional<double> ExitTime::ElapsedSeconds(std::string_view text,
                                               std::chrono::system_clock::time_point now) {
    const auto moment = Parse(text);
    if (!moment)
        return std::nullopt;
    // Negative when the clock now stands before the stored moment.
    return std::chrono::duration<double>(now - *moment).count();
}
