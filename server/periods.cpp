/*
 * Turns a Unix time into the UTC calendar boundaries around it, and those into the keys of score
 * windows. MarksAt does the calendar arithmetic; WindowFor picks a boundary by period name, and
 * WindowsContaining lists the windows one moment falls in. Both take their starts from MarksAt, so
 * the same period gives the same key on either path.
 */
#include "server/periods.h"

#include <chrono>
#include <cstdio>

namespace WordRaceServer {

namespace {

using namespace std::chrono;

std::int64_t Seconds(sys_days day) {
    return duration_cast<seconds>(day.time_since_epoch()).count();
}

// floor rounds down before 1970 too, where a plain cast would round toward zero: -1 belongs to 31
// December 1969.
sys_days DayOf(std::int64_t unixSeconds) {
    return floor<days>(sys_seconds{seconds{unixSeconds}});
}

}  // namespace

CalendarMarks MarksAt(std::int64_t unixSeconds) {
    const sys_days today = DayOf(unixSeconds);
    // c_encoding counts Sunday as 0, so adding 6 modulo 7 gives the days since Monday: Monday 1
    // becomes 0, Sunday 0 becomes 6.
    const weekday wd{today};
    // ISO weeks: Monday is day 0.
    const sys_days monday = today - days{(wd.c_encoding() + 6) % 7};
    const year_month_day ymd{today};
    const sys_days firstOfMonth = sys_days{ymd.year() / ymd.month() / day{1}};
    // Month arithmetic carries into the year: December 2026 plus one month is January 2027.
    const sys_days firstOfNext = sys_days{(ymd.year() / ymd.month() + months{1}) / day{1}};
    const sys_days firstOfLast = sys_days{(ymd.year() / ymd.month() - months{1}) / day{1}};

    CalendarMarks marks;
    marks.startOfToday = Seconds(today);
    marks.endOfToday = Seconds(today + days{1});
    marks.startOfWeek = Seconds(monday);
    marks.endOfWeek = Seconds(monday + days{7});
    marks.startOfMonth = Seconds(firstOfMonth);
    marks.endOfMonth = Seconds(firstOfNext);
    marks.startOfLastMonth = Seconds(firstOfLast);
    return marks;
}

std::optional<PeriodKey> WindowFor(std::string_view period, std::int64_t unixSeconds) {
    const CalendarMarks m = MarksAt(unixSeconds);
    constexpr std::int64_t kDay = 86400;
    if (period == "today") {
        return PeriodKey{PeriodKind::Day, m.startOfToday};
    }
    if (period == "yesterday") {
        return PeriodKey{PeriodKind::Day, m.startOfToday - kDay};
    }
    if (period == "this_week") {
        return PeriodKey{PeriodKind::Week, m.startOfWeek};
    }
    if (period == "last_week") {
        return PeriodKey{PeriodKind::Week, m.startOfWeek - 7 * kDay};
    }
    if (period == "this_month") {
        return PeriodKey{PeriodKind::Month, m.startOfMonth};
    }
    if (period == "last_month") {
        // Months differ in length, so this start comes from the calendar, not from subtracting
        // days.
        return PeriodKey{PeriodKind::Month, m.startOfLastMonth};
    }
    if (period == "all_time") {
        return PeriodKey{PeriodKind::AllTime, 0};
    }
    return std::nullopt;
}

// Noon on Wednesday 30 December 2026 gives the day of the 30th, the week of Monday the 28th, the
// month of the 1st, and all time with the fixed start 0.
std::vector<PeriodKey> WindowsContaining(std::int64_t unixSeconds) {
    const CalendarMarks m = MarksAt(unixSeconds);
    return {{PeriodKind::Day, m.startOfToday},
            {PeriodKind::Week, m.startOfWeek},
            {PeriodKind::Month, m.startOfMonth},
            {PeriodKind::AllTime, 0}};
}

std::string FormatUtc(std::int64_t unixSeconds) {
    const sys_seconds t{seconds{unixSeconds}};
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{t - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return text;
}

}  // namespace WordRaceServer
