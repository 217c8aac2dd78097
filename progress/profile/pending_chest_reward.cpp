/*
 * Writes a pending chest reward as JSON and reads it back in two layers. from_json is strict and
 * throws on a missing or out-of-range number; ReadPendingChestReward catches that error and drops
 * this one record, so the rest of the profile still loads.
 */
#include "progress/profile/pending_chest_reward.h"

#include <limits>
#include <string>

#include "engine/core/logger.h"

namespace {

using ProfileJson::Json;

constexpr int kLastChestType = 1;
// The cast to TokenType below relies on this bound. A token type numbered above Radar must move
// it, or stored lines of that type make the whole reward unreadable.
constexpr int kLastTokenType = static_cast<int>(TokenType::Radar);

int ReadInRange(const Json& object, const char* key, int lowest, int highest) {
    if (!object.contains(key))
        throw ProfileJson::Error(std::string("\"") + key + "\" is missing");
    int value = 0;
    ProfileJson::Read(object, key, value);
    if (value < lowest || value > highest) {
        throw ProfileJson::Error(std::string("\"") + key + "\" must be " + std::to_string(lowest) + " to " +
                                 std::to_string(highest));
    }
    return value;
}

}  // namespace

void to_json(Json& json, const PendingChestReward& reward) {
    json = Json::object();
    json["chestType"] = reward.chestType;
    json["coinAmount"] = reward.coinAmount;
    Json lines = Json::array();
    for (const PendingChestReward::TokenLine& line : reward.tokens) {
        lines.push_back({{"tokenType", static_cast<int>(line.tokenType)}, {"amount", line.amount}});
    }
    json["tokens"] = std::move(lines);
}

void from_json(const Json& json, PendingChestReward& reward) {
    ProfileJson::RequireObject(json, "PendingChest");
    // The record is built aside and moved into `reward` at the end, so a throw halfway leaves the
    // caller's value untouched.
    PendingChestReward read;
    read.chestType = ReadInRange(json, "chestType", 0, kLastChestType);
    read.coinAmount = ReadInRange(json, "coinAmount", 0, std::numeric_limits<int>::max());
    auto lines = json.find("tokens");
    // A missing or null list is a valid reward of coins alone.
    if (lines != json.end() && !lines->is_null()) {
        if (!lines->is_array())
            throw ProfileJson::Error("\"tokens\" must be a list");
        for (const Json& line : *lines) {
            ProfileJson::RequireObject(line, "a token line");
            const int type = ReadInRange(line, "tokenType", 0, kLastTokenType);
            // A token line must give at least 1, while a coin amount of 0 is accepted.
            const int amount = ReadInRange(line, "amount", 1, std::numeric_limits<int>::max());
            read.tokens.push_back({static_cast<TokenType>(type), amount});
        }
    }
    reward = std::move(read);
}

void ReadPendingChestReward(const Json& profile, const char* key, std::optional<PendingChestReward>& field) {
    auto found = profile.find(key);
    if (found == profile.end())
        return;
    if (found->is_null()) {
        field.reset();
        return;
    }
    try {
        PendingChestReward read;
        from_json(*found, read);
        field = std::move(read);
    } catch (const ProfileJson::Error& error) {
        Engine::Logger::Warning(std::string("Player: ") + key + " was " + ProfileJson::Dump(*found) + " (" +
                                error.what() + "); repaired to none");
        field.reset();
    }
}
