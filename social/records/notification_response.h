/*
 * Holds the notifications reply; each row embeds a UserShort, whose JSON mapping comes from
 * friendship_response.h.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "social/records/friendship_response.h"

namespace Vemra::SocialApi {

// Reply of the notifications list.
struct NotificationResponse {
    struct Notification {
        int id = 0;
        FriendshipResponse::UserShort user_from;
        std::string type;
        bool is_seen = false;
        // Ready-made text in the requested UI language.
        std::string message;
        std::string created_at;
    };

    StatusResponse status;
    std::optional<std::vector<Notification>> notifications;
};

// A missing member takes its default, but one present with the wrong type, null included for these
// fields, still throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NotificationResponse::Notification, id, user_from, type,
                                                is_seen, message, created_at)

}  // namespace Vemra::SocialApi
