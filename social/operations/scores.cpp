#include "social/operations/scores.h"

#include "social/operations/reply_reader.h"
#include "social/operations/social_call.h"
#include "social/session/vemra_social.h"

namespace Vemra::SocialApi {

namespace {

std::chrono::milliseconds ReadTimeout() {
    return std::chrono::milliseconds(static_cast<long long>(Scores::timeOut) * 1000);
}

}  // namespace

Engine::Routine Scores::GetScoreBoards(VemraSocial& social, Callback callback, ScoreBoardOrder order) {
    ScoreBoardResponse response;
    Values values{{"order_by", std::string(Name(order))}};
    response.status =
        co_await social.Request(MakeCall("scoreboards", HTTPMethod::GET, true, true, std::move(values)));
    response.scoreBoards = ReplyReader::Items<ScoreBoardResponse::ScoreBoard>(response.status);
    if (callback) {
        callback(response);
    }
}

ScoreResponse Scores::ReadScores(StatusResponse status) {
    ScoreResponse response;
    response.status = std::move(status);
    response.scores = ReplyReader::Items<ScoreResponse::Score>(response.status);
    return response;
}

Engine::Routine Scores::GetScores(VemraSocial& social, std::string scoreboard, Callback2 callback,
                                  ScorePeriod period, ScoreSource source, std::string countryCode,
                                  bool byGame) {
    Values values{{"scoreboard_code", scoreboard},
                  {"period", std::string(Name(period))},
                  {"source", std::string(Name(source))},
                  {"limit", "20"}};
    // The world list sends no country at all, not an empty one.
    if (!countryCode.empty()) {
        values.emplace_back("country_code", countryCode);
    }
    SocialCall call = MakeCall("scores", HTTPMethod::GET, true, byGame, std::move(values));
    call.timeout = ReadTimeout();
    const ScoreResponse response = ReadScores(co_await social.Request(std::move(call)));
    if (callback) {
        callback(response);
    }
}

Engine::Routine Scores::GetScorePosition(VemraSocial& social, std::string scoreboard, Callback4 callback,
                                         ScoreSource source, std::string countryCode) {
    Values values{{"scoreboard_code", scoreboard}, {"source", std::string(Name(source))}};
    if (!countryCode.empty()) {
        values.emplace_back("country_code", countryCode);
    }
    SocialCall call = MakeCall("scoreboard-position", HTTPMethod::GET, true, false, std::move(values));
    call.timeout = ReadTimeout();
    ScorePositionResponse response;
    response.status = co_await social.Request(std::move(call));
    if (const nlohmann::json* data = ReplyReader::Data(response.status)) {
        using Position = ScorePositionResponse::Position;
        const std::pair<const char*, Position*> periods[] = {
            {"today", &response.today},           {"this_week", &response.this_week},
            {"this_month", &response.this_month}, {"yesterday", &response.yesterday},
            {"last_week", &response.last_week},   {"last_month", &response.last_month},
            {"all_time", &response.all_time}};
        ScorePositionResponse read;
        read.status = response.status;
        for (const auto& [name, position] : periods) {
            const auto it = data->find(name);
            if (it == data->end()) {
                continue;  // absent: keeps its default
            }
            const auto value = ReplyReader::Read<Position>(read.status, *it);
            if (!value) {
                break;
            }
            *position = *value;
        }
        if (!read.status.isSuccess) {
            response = ScorePositionResponse{};
            response.status = read.status;
        }
    }
    if (callback) {
        callback(response);
    }
}

Engine::Routine Scores::SendScore(VemraSocial& social, std::string scoreboard, int score,
                                  Callback3 callback) {
    Values values{{"scoreboard_code", scoreboard}, {"score", std::to_string(score)}};
    const StatusResponse status =
        co_await social.Request(MakeCall("scores", HTTPMethod::POST, true, false, std::move(values)));
    if (callback) {
        callback(status);
    }
}

}  // namespace Vemra::SocialApi
