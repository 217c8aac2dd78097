#include "social/operations/game_status.h"

#include "social/operations/reply_reader.h"
#include "social/operations/social_call.h"
#include "social/session/vemra_social.h"

namespace Vemra::SocialApi {

GameStatusResponse GameStatus::ReadGameStatus(StatusResponse status) {
    GameStatusResponse response;
    response.status = std::move(status);
    const nlohmann::json* data = ReplyReader::Data(response.status);
    if (!data) {
        return response;
    }
    // The custom document comes back as an object; the record keeps its text.
    nlohmann::json members = *data;
    std::string document;
    if (const auto custom = members.find("data"); custom != members.end()) {
        if (custom->is_object()) {
            document = custom->dump();
        } else if (custom->is_string()) {
            document = custom->get<std::string>();
        }
        members.erase(custom);
    }
    auto userData = ReplyReader::Read<GameStatusResponse::UserData>(response.status, members);
    if (userData) {
        userData->data = std::move(document);
        response.userData = std::move(userData);
    }
    return response;
}

Engine::Routine GameStatus::GetGameStatus(VemraSocial& social, Callback callback) {
    const GameStatusResponse response =
        ReadGameStatus(co_await social.Request(MakeCall("game-status", HTTPMethod::GET, true, true)));
    if (callback) {
        callback(response);
    }
}

Engine::Routine GameStatus::SaveGameStatus(VemraSocial& social, int level, int balance,
                                           std::string saveJsonData, Callback callback) {
    Values values;
    // 0 is never sent, so it leaves the server's value as it was.
    if (level != 0) {
        values.emplace_back("level", std::to_string(level));
    }
    if (balance != 0) {
        values.emplace_back("balance", std::to_string(balance));
    }
    if (!saveJsonData.empty()) {
        values.emplace_back("data", saveJsonData);
    }
    GameStatusResponse response;
    response.status =
        co_await social.Request(MakeCall("game-status-new", HTTPMethod::POST, true, true, std::move(values)));
    if (callback) {
        callback(response);
    }
}

}  // namespace Vemra::SocialApi
