#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "social/records/country_response.h"
#include "social/records/time_response.h"

namespace Vemra::SocialApi {

class VemraSocial;

// Two reference reads: the countries and the server's date.
class Others {
public:
    using Callback = std::function<void(const CountryResponse&)>;
    using Callback2 = std::function<void(const TimeResponse&)>;

    static Engine::Routine GetCountries(VemraSocial& social, Callback callback);
    // now and the ends of the current day, week and month; remainingTime to the end of the week.
    static Engine::Routine GetTime(VemraSocial& social, Callback2 callback);
    // Seconds since 1970-01-01 00:00:00 UTC (fractions allowed) as a point in time.
    static DateTime UnixTimeStampToDateTime(double unixTimeStamp);

    // Reads a date reply into its record.
    static TimeResponse ReadTime(StatusResponse status);
};

}  // namespace Vemra::SocialApi
