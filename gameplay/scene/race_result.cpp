#include "gameplay/scene/race_result.h"

#include <cmath>

#include <nlohmann/json.hpp>

const char* EndName(EndGameType end) {
    switch (end) {
        case EndGameType::PlayerWins:
            return "PlayerWins";
        case EndGameType::BotWins:
            return "BotWins";
        case EndGameType::TimeIsUp:
            return "TimeIsUp";
    }
    return "Unknown";
}

std::string RaceResultLine(const RaceResult& result) {
    // ordered_json keeps the fields in the order readers of the line expect
    nlohmann::ordered_json line;
    line["level"] = result.level;
    line["end"] = EndName(result.end);
    line["score"] = result.score;
    line["stars"] = result.stars;
    line["botScore"] = result.botScore;
    // hundredths are plenty for a race clock and keep the line short
    line["seconds"] = std::round(result.seconds * 100.0) / 100.0;
    return line.dump();
}
