#include "engine/platform/device_locale.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace Engine {

namespace {

std::string LocaleName(const DeviceLocale::EnvironmentLookup& environment) {
    const DeviceLocale::EnvironmentLookup lookup =
        environment ? environment : [](const char* name) { return std::getenv(name); };
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        if (value && *value)
            return value;
    }
    return {};
}

// "ll_RR.codeset@modifier" -> ("ll", "RR"); anything else is ignored.
void Split(const std::string& locale, std::string& language, std::string& region) {
    std::string_view text(locale);
    text = text.substr(0, text.find_first_of(".@"));
    const std::size_t underscore = text.find('_');
    const std::string_view lang = text.substr(0, underscore);
    const std::string_view reg =
        underscore == std::string_view::npos ? std::string_view() : text.substr(underscore + 1);
    auto alphabetic = [](std::string_view s, std::size_t low, std::size_t high) {
        if (s.size() < low || s.size() > high)
            return false;
        for (const char c : s) {
            if (!std::isalpha(static_cast<unsigned char>(c)))
                return false;
        }
        return true;
    };
    if (alphabetic(lang, 2, 3)) {
        for (const char c : lang)
            language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!language.empty() && alphabetic(reg, 2, 2)) {
        for (const char c : reg)
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

}  // namespace

std::string DeviceLocale::LanguageCode(const EnvironmentLookup& environment) {
    std::string language;
    std::string region;
    Split(LocaleName(environment), language, region);
    return language.empty() ? "en" : language;
}

std::string DeviceLocale::RegionCode(const EnvironmentLookup& environment) {
    std::string language;
    std::string region;
    Split(LocaleName(environment), language, region);
    return region;
}

}  // namespace Engine
