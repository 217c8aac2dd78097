/*
 * Holds the countries reply as a status plus an optional list, with a JSON mapping for the single
 * row only.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "social/api/status_response.h"

namespace Vemra::SocialApi {

// Reply of the countries list.
struct CountryResponse {
    struct Country {
        int id = 0;
        std::string name;
        std::string iso2;
        std::string iso3;
    };

    StatusResponse status;
    std::optional<std::vector<Country>> countries;
};

// A member missing from the JSON takes its default instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CountryResponse::Country, id, name, iso2, iso3)

}  // namespace Vemra::SocialApi
