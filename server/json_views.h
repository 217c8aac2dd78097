#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "server/store.h"

namespace WordRaceServer {

// The user as the game's account screens read it.
nlohmann::ordered_json UserJson(const UserRecord& user, std::int64_t now);
// The short user record of score lists, friendship requests and notifications.
nlohmann::ordered_json UserShortJson(const UserRecord& user);
// First and last name, or the user name when both are empty.
std::string FullName(const UserRecord& user);

}  // namespace WordRaceServer
