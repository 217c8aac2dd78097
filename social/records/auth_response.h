#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "social/api/status_response.h"

namespace Vemra::SocialApi {

// The user as the server describes it; member names are the JSON member names.
struct AuthUser {
    int user_id = 0;
    std::string user_name;
    std::string full_name;
    std::string gender;
    // Empty for a device (guest) account.
    std::string email;
    bool email_is_verified = false;
    std::string first_name;
    std::string last_name;
    std::string birthday;
    int num_of_profile_likes = 0;
    int num_of_feed_likes = 0;
    bool is_suspended = false;
    bool is_online = false;
    std::string country_code;

    bool operator==(const AuthUser&) const = default;
};

// Reply of the account operations: the status and, when the operation returns one, the user.
struct AuthResponse {
    using User = AuthUser;

    StatusResponse status;
    std::optional<User> user;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AuthUser, user_id, user_name, full_name, gender, email,
                                                email_is_verified, first_name, last_name, birthday,
                                                num_of_profile_likes, num_of_feed_likes, is_suspended,
                                                is_online, country_code)

}  // namespace Vemra::SocialApi
