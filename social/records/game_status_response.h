#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "social/api/status_response.h"

namespace Vemra::SocialApi {

// What the server keeps of the player's game.
struct GameUserData {
    int level = 0;
    int balance = 0;
    // The custom document as JSON text; empty when none was uploaded.
    std::string data;
    std::string updated_at;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameUserData, level, balance, data, updated_at)

// Reply of the game-status read (and, holding only the status, of the upload).
struct GameStatusResponse {
    using UserData = GameUserData;

    StatusResponse status;
    std::optional<UserData> userData;

    // The custom document read into a T; none when there is none or it does not read as a T.
    template <class T>
    std::optional<T> GetCustomData() const {
        if (!userData || userData->data.empty()) {
            return std::nullopt;
        }
        try {
            return nlohmann::json::parse(userData->data).get<T>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

}  // namespace Vemra::SocialApi
