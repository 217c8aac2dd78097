#include "progress/profile/player_tokens.h"

#include "progress/profile/player.h"

namespace {

// Wraps on overflow instead of undefined behaviour; counts that large never come from play.
void Change(int& count, long long amount) {
    count = static_cast<int>(static_cast<unsigned int>(static_cast<long long>(count) + amount));
    Player::Save(true, false);
}

}  // namespace

void PlayerTokens::AddHintToken(int amount) {
    Change(hintToken, amount);
}
void PlayerTokens::AddSwapToken(int amount) {
    Change(swapToken, amount);
}
void PlayerTokens::AddHindsightToken(int amount) {
    Change(hindsightToken, amount);
}
void PlayerTokens::AddNewWordToken(int amount) {
    Change(newWordToken, amount);
}
void PlayerTokens::AddRadarToken(int amount) {
    Change(radarToken, amount);
}

void PlayerTokens::UseHintToken(int amount) {
    Change(hintToken, -static_cast<long long>(amount));
}
void PlayerTokens::UseSwapToken(int amount) {
    Change(swapToken, -static_cast<long long>(amount));
}
void PlayerTokens::UseHindsightToken(int amount) {
    Change(hindsightToken, -static_cast<long long>(amount));
}
void PlayerTokens::UseNewWordToken(int amount) {
    Change(newWordToken, -static_cast<long long>(amount));
}
void PlayerTokens::UseRadarToken(int amount) {
    Change(radarToken, -static_cast<long long>(amount));
}

void to_json(ProfileJson::Json& json, const PlayerTokens& tokens) {
    json = ProfileJson::Json::object();
    json["hintToken"] = tokens.hintToken;
    json["swapToken"] = tokens.swapToken;
    json["hindsightToken"] = tokens.hindsightToken;
    json["newWordToken"] = tokens.newWordToken;
    json["radarToken"] = tokens.radarToken;
}

void from_json(const ProfileJson::Json& json, PlayerTokens& tokens) {
    ProfileJson::RequireObject(json, "Tokens");
    ProfileJson::ReadRepaired(json, "Tokens", "hintToken", tokens.hintToken, 0);
    ProfileJson::ReadRepaired(json, "Tokens", "swapToken", tokens.swapToken, 0);
    ProfileJson::ReadRepaired(json, "Tokens", "hindsightToken", tokens.hindsightToken, 0);
    ProfileJson::ReadRepaired(json, "Tokens", "newWordToken", tokens.newWordToken, 0);
    ProfileJson::ReadRepaired(json, "Tokens", "radarToken", tokens.radarToken, 0);
}
