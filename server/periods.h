#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store.h"

namespace WordRaceServer {

// Score periods in UTC. Weeks start on Monday 00:00, months on the 1st.
struct CalendarMarks {
    std::int64_t startOfToday = 0;
    std::int64_t endOfToday = 0;  // the first second of tomorrow
    std::int64_t startOfWeek = 0;
    std::int64_t endOfWeek = 0;
    std::int64_t startOfMonth = 0;
    std::int64_t endOfMonth = 0;
    std::int64_t startOfLastMonth = 0;
};

CalendarMarks MarksAt(std::int64_t unixSeconds);

// The seven period names in the order positions are reported.
inline constexpr std::string_view kPeriodNames[] = {"today",     "this_week",  "this_month", "yesterday",
                                                    "last_week", "last_month", "all_time"};

// The window of a period name at that moment; nothing for an unknown name.
std::optional<PeriodKey> WindowFor(std::string_view period, std::int64_t unixSeconds);

// The windows a score posted at that moment counts in (day, week, month, all time).
std::vector<PeriodKey> WindowsContaining(std::int64_t unixSeconds);

// "2026-12-29 23:01:46", the time format of every date the server writes.
std::string FormatUtc(std::int64_t unixSeconds);

}  // namespace WordRaceServer
