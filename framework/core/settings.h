#pragma once

#include <functional>
#include <string>

#include "framework/core/settings_base.h"

namespace Utilities {

// The game's settings asset: the framework fields plus the store and web addresses.
struct Settings : SettingsBase {
    using Environment = std::function<const char*(const char*)>;

    // The game's web site: the contact link, and the first connectivity probe (HEAD, 200 expected).
    std::string urlWebSite = "https://www.wikipedia.org/";
    std::string urlMarket = "market://details?id=com.example.wordrace";
    // The second connectivity probe: an endpoint that answers 204 at the path "/generate_204".
    std::string urlConnectivityCheck = "http://connectivitycheck.gstatic.com/generate_204";
    bool testMode = false;
    bool disableLoginGameServices = false;

    void Read(const nlohmann::json& json, std::vector<std::string>& problems) override;
    // A deployment (or a test) moves the addresses without editing the asset: WORDRACE_URL_WEBSITE and
    // WORDRACE_URL_CONNECTIVITY_CHECK replace urlWebSite and urlConnectivityCheck when set and not empty.
    void ApplyEnvironment(const Environment& environment = {});
};

}  // namespace Utilities
