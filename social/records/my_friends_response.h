#pragma once

#include <optional>
#include <vector>

#include "social/records/auth_response.h"

namespace Vemra::SocialApi {

// Reply of the friends list.
struct MyFriendsResponse {
    StatusResponse status;
    // The number of friends the server counts.
    int total_count = 0;
    // Absent unless the read succeeded.
    std::optional<std::vector<AuthResponse::User>> friends;
};

}  // namespace Vemra::SocialApi
