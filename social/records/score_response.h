#pragma once

#include <optional>
#include <string>
#include <vector>

#include "social/records/friendship_response.h"

namespace Vemra::SocialApi {

// Reply of a score list, rows in rank order as sent.
struct ScoreResponse {
    struct Score {
        int score = 0;
        FriendshipResponse::UserShort user;
        // The platform the score came from.
        std::string os;
        std::string country_code;
    };

    StatusResponse status;
    std::optional<std::vector<Score>> scores;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScoreResponse::Score, score, user, os, country_code)

}  // namespace Vemra::SocialApi
