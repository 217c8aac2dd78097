#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "social/api/status_response.h"

namespace Vemra::SocialApi {

// Reply of the scoreboards list.
struct ScoreBoardResponse {
    struct ScoreBoard {
        int id = 0;
        std::string name;
        // The code scores are posted and read by.
        std::string code;
        std::string begins_on;
        std::string ends_on;
        std::string score_description;
        // As the server writes them; the client does not interpret these two.
        std::string direction;
        std::string format;
    };

    StatusResponse status;
    std::optional<std::vector<ScoreBoard>> scoreBoards;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ScoreBoardResponse::ScoreBoard, id, name, code, begins_on,
                                                ends_on, score_description, direction, format)

}  // namespace Vemra::SocialApi
