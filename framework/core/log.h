#pragma once

#include <string_view>

namespace Utilities {

// The framework log: lines reach the platform log only while the settings' DebugLog is on.
class Log {
public:
    static void Normal(std::string_view text);
    static void Error(std::string_view text);
    // Whether lines are written now.
    static bool Enabled();
};

}  // namespace Utilities
