#include "framework/core/settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace Utilities {

void Settings::Read(const nlohmann::json& json, std::vector<std::string>& problems) {
    SettingsBase::Read(json, problems);
    const auto text = [&](const char* key, std::string& field) {
        if (const auto it = json.find(key); it != json.end() && !it->is_null()) {
            if (it->is_string()) {
                field = it->get<std::string>();
            } else {
                problems.push_back(std::string(key) + " must be a text");
            }
        }
    };
    const auto flag = [&](const char* key, bool& field) {
        if (const auto it = json.find(key); it != json.end() && !it->is_null()) {
            if (it->is_boolean()) {
                field = it->get<bool>();
            } else {
                problems.push_back(std::string(key) + " must be true or false");
            }
        }
    };
    text("urlWebSite", urlWebSite);
    text("urlMarket", urlMarket);
    text("urlConnectivityCheck", urlConnectivityCheck);
    flag("testMode", testMode);
    flag("disableLoginGameServices", disableLoginGameServices);
}

void Settings::ApplyEnvironment(const Environment& environment) {
    const Environment lookup = environment ? environment : [](const char* name) { return std::getenv(name); };
    const auto apply = [&](const char* variable, std::string& field) {
        const char* value = lookup(variable);
        if (value != nullptr && *value != '\0') {
            field = value;
        }
    };
    apply("WORDRACE_URL_WEBSITE", urlWebSite);
    apply("WORDRACE_URL_CONNECTIVITY_CHECK", urlConnectivityCheck);
}

}  // namespace Utilities
