#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// One opponent identity of the bot tables "USERS/<code>" and "USERS/MIX". All fields are text.
struct Bot {
    std::string user_name;
    std::string first_name;  // kept, not shown
    std::string last_name;   // kept, not shown
    std::string gender;      // "male" or "female": picks the avatar set
    std::string country;     // country code: picks the flag

    static Bot FromJson(const nlohmann::json& row);

    bool operator==(const Bot&) const = default;
};
