#pragma once

#include <string>

#include "framework/core/settings_base.h"

namespace Utilities {

// The game's settings asset: the framework fields plus the store and web addresses.
struct Settings : SettingsBase {
    std::string urlWebSite = "https://www.example.com/wordrace";
    std::string urlMarket = "market://details?id=com.example.wordrace";
    bool testMode = false;
    bool disableLoginGameServices = false;

    void Read(const nlohmann::json& json, std::vector<std::string>& problems) override;
};

}  // namespace Utilities
