#pragma once

#include <nlohmann/json.hpp>

#include "social/api/status_response.h"

namespace Vemra::SocialApi {

// The player's own score and rank in each of the seven periods.
struct ScorePositionResponse {
    struct Position {
        int score = 0;
        // 1 = first; 0 when the player has no score in the period.
        int position = 0;
    };

    StatusResponse status;
    Position today;
    Position this_week;
    Position this_month;
    Position yesterday;
    Position last_week;
    Position last_month;
    Position all_time;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScorePositionResponse::Position, score, position)

}  // namespace Vemra::SocialApi
