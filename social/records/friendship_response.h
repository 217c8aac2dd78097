#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "social/api/status_response.h"

namespace Vemra::SocialApi {

// Reply of the friendship-requests list.
struct FriendshipResponse {
    // The short user record the server embeds in score lists, requests and notifications.
    struct UserShort {
        int user_id = 0;
        std::string user_name;
        std::string full_name;
        std::string gender;
        // Level and balance last uploaded with the game status; 0 when none.
        int level = 0;
        int balance = 0;
    };
    struct FriendshipRequest {
        int id = 0;
        UserShort user_from;
        UserShort user_to;
        bool is_ignored = false;
        std::string created_at;
    };

    StatusResponse status;
    // Absent unless the read succeeded.
    std::optional<std::vector<FriendshipRequest>> friendshipRequests;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FriendshipResponse::UserShort, user_id, user_name, full_name,
                                                gender, level, balance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FriendshipResponse::FriendshipRequest, id, user_from, user_to,
                                                is_ignored, created_at)

}  // namespace Vemra::SocialApi
