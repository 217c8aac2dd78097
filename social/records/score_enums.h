/*
 * Defines the score list options and maps each to its wire word through overloads of Name.
 */
#pragma once

#include <string_view>

namespace Vemra::SocialApi {

// Each goes out on the wire by its name exactly as written.
enum class ScoreBoardOrder { name = 0, create_date = 1 };
enum class ScorePeriod { today = 0, this_week, this_month, yesterday, last_week, last_month, all_time };
enum class ScoreSource { all = 0, my_friends = 1 };

constexpr std::string_view Name(ScoreBoardOrder order) {
    return order == ScoreBoardOrder::create_date ? "create_date" : "name";
}
// The table is indexed by the enumerator's value, so both must keep the same order: last_week is 4
// and picks kNames[4]. A new period needs its entry at the matching place.
constexpr std::string_view Name(ScorePeriod period) {
    constexpr std::string_view kNames[] = {"today",     "this_week",  "this_month", "yesterday",
                                           "last_week", "last_month", "all_time"};
    return kNames[static_cast<int>(period)];
}
constexpr std::string_view Name(ScoreSource source) {
    return source == ScoreSource::my_friends ? "my_friends" : "all";
}

}  // namespace Vemra::SocialApi
