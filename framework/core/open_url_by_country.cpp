#include "framework/core/open_url_by_country.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/platform/device_locale.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/ui_fields.h"

namespace Utilities {

void OpenUrlByCountry::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "OpenUrlByCountry", "defaultUrl", defaultUrl);
    const auto it = fields.find("urls");
    if (it == fields.end()) {
        return;
    }
    if (!it->is_array()) {
        Engine::Logger::Error("OpenUrlByCountry: urls must be a list");
        return;
    }
    urls.clear();
    for (const auto& entry : *it) {
        URL item;
        if (entry.is_object()) {
            Engine::UI::Fields::Read(entry, "OpenUrlByCountry", "country", item.country);
            Engine::UI::Fields::Read(entry, "OpenUrlByCountry", "url", item.url);
        }
        urls.push_back(std::move(item));
    }
}

std::string OpenUrlByCountry::UrlFor(const std::string& regionCode) const {
    for (const URL& entry : urls) {
        if (!regionCode.empty() && entry.country == regionCode) {
            return entry.url;
        }
    }
    return defaultUrl;
}

void OpenUrlByCountry::Open() {
    const std::string region = urls.empty() ? std::string() : Engine::DeviceLocale::RegionCode();
    Engine::UrlOpener::Open(UrlFor(region));
}

}  // namespace Utilities
