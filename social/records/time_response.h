#pragma once

#include <chrono>

#include "social/api/status_response.h"

namespace Vemra::SocialApi {

// A point in time; the device's time zone only matters when one is shown.
using DateTime = std::chrono::system_clock::time_point;
using TimeSpan = std::chrono::system_clock::duration;

// The server's date with the ends of the current day, week and month (UTC).
struct TimeResponse {
    StatusResponse status;
    // end_of_this_week - now
    TimeSpan remainingTime{};
    DateTime now{};
    DateTime end_of_today{};
    DateTime end_of_this_week{};
    DateTime end_of_this_month{};
};

}  // namespace Vemra::SocialApi
