#pragma once

#include <functional>
#include <string>

namespace Engine {

// The device's language and region, read from the POSIX locale variables the way desktop
// programs do (LC_ALL, then LC_MESSAGES, then LANG), e.g. "tr_TR.UTF-8" gives "tr" and "TR".
class DeviceLocale {
public:
    using EnvironmentLookup = std::function<const char*(const char*)>;

    // Lower-case ISO 639 language code; "en" for the C/POSIX locale or when nothing is set.
    static std::string LanguageCode(const EnvironmentLookup& environment = {});
    // Upper-case ISO 3166 region code; empty when the locale names no region.
    static std::string RegionCode(const EnvironmentLookup& environment = {});
};

}  // namespace Engine
