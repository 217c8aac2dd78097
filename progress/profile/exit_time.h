#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The moment the player left a timed booster, kept in the profile as the decimal text of a signed
// 64-bit number: UTC ticks (100 ns since 0001-01-01) with the top bit set to mark a local time,
// so the text of any real moment is negative.
class ExitTime {
public:
    static std::string ToText(std::chrono::system_clock::time_point moment);
    // None for text that is not a 64-bit decimal or names a tick count outside 0001..9999.
    static std::optional<std::chrono::system_clock::time_point> Parse(std::string_view text);
    // Seconds from the stored moment to `now`. Both are taken as instants, so a change of the
    // clock's UTC offset (summer time) in between adds or takes no hour.
    static std::optional<double> ElapsedSeconds(std::string_view text,
                                                std::chrono::system_clock::time_point now);
};
