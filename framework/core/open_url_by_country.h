#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Utilities {

// One country's link: `country` is a region code ("TR").
struct URL {
    std::string country;
    std::string url;
};

// A link chosen by the device's region: the first entry of `urls` for the region, else `defaultUrl`.
class OpenUrlByCountry : public Engine::Component {
public:
    std::string defaultUrl;
    std::vector<URL> urls;

    void Open();
    // The link Open uses for a region code.
    std::string UrlFor(const std::string& regionCode) const;

    // fields: "defaultUrl", "urls" (list of { "country", "url" })
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace Utilities
