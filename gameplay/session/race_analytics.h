#pragma once

#include <string_view>

// The analytics events the race reports, sent by the analytics service's adapter.
class IRaceAnalytics {
public:
    virtual ~IRaceAnalytics() = default;
    // One event with one integer parameter.
    virtual void LogEvent(std::string_view event, std::string_view parameter, int value) = 0;
};
