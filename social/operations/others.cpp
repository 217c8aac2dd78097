#include "social/operations/others.h"

#include <cmath>

#include "social/operations/reply_reader.h"
#include "social/operations/social_call.h"
#include "social/session/vemra_social.h"

namespace Vemra::SocialApi {

Engine::Routine Others::GetCountries(VemraSocial& social, Callback callback) {
    CountryResponse response;
    Values values{{"limit", "1000"}};
    response.status =
        co_await social.Request(MakeCall("countries", HTTPMethod::GET, true, false, std::move(values)));
    response.countries = ReplyReader::Items<CountryResponse::Country>(response.status);
    if (callback) {
        callback(response);
    }
}

DateTime Others::UnixTimeStampToDateTime(double unixTimeStamp) {
    const auto since = std::chrono::duration<double>(unixTimeStamp);
    return DateTime(std::chrono::duration_cast<DateTime::duration>(since));
}

TimeResponse Others::ReadTime(StatusResponse status) {
    TimeResponse response;
    response.status = std::move(status);
    const nlohmann::json* data = ReplyReader::Data(response.status);
    if (!data) {
        return response;
    }
    const std::pair<const char*, DateTime*> members[] = {{"now", &response.now},
                                                         {"end_of_today", &response.end_of_today},
                                                         {"end_of_this_week", &response.end_of_this_week},
                                                         {"end_of_this_month", &response.end_of_this_month}};
    for (const auto& [name, target] : members) {
        const auto it = data->find(name);
        // A date-time far outside the clock's range would overflow it.
        if (it == data->end() || !it->is_number() || !std::isfinite(it->get<double>()) ||
            std::fabs(it->get<double>()) > 1e11) {
            ReplyReader::Malformed(response.status, std::string("The date reply has no usable ") + name);
            return TimeResponse{response.status};
        }
        *target = UnixTimeStampToDateTime(it->get<double>());
    }
    response.remainingTime = response.end_of_this_week - response.now;
    return response;
}

Engine::Routine Others::GetTime(VemraSocial& social, Callback2 callback) {
    const TimeResponse response =
        ReadTime(co_await social.Request(MakeCall("date", HTTPMethod::GET, true, false)));
    if (callback) {
        callback(response);
    }
}

}  // namespace Vemra::SocialApi
