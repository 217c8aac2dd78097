/*
 * Finds a booster count by its kind, changes it within limits and, for Add and Use, saves the
 * profile. Both send a signed amount through ChangeAndSave to Change, which locates the field with
 * Count. Calling Change directly skips the save.
 */
#include "progress/profile/player_tokens.h"

#include "progress/profile/count_change.h"
#include "progress/profile/player.h"

int* PlayerTokens::Count(TokenType type) {
    switch (type) {
        case TokenType::Clue:
            return &hintToken;
        case TokenType::Swap:
            return &swapToken;
        case TokenType::Hindsight:
            return &hindsightToken;
        case TokenType::NewWord:
            return &newWordToken;
        case TokenType::Radar:
            return &radarToken;
    }
    // Reached only for a value cast from outside the enumeration; callers test for null before
    // using the pointer.
    return nullptr;
}

bool PlayerTokens::Change(TokenType type, long long amount) {
    int* count = Count(type);
    if (!count)
        return false;
    const CountChange change = ChangeCount(*count, amount);
    *count = change.value;
    return change.exact;
}

bool PlayerTokens::Add(TokenType type, int amount) {
    return ChangeAndSave(type, amount);
}

bool PlayerTokens::Use(TokenType type, int amount) {
    // Widened before the negation, because -INT_MIN does not fit in an int.
    return ChangeAndSave(type, -static_cast<long long>(amount));
}

bool PlayerTokens::ChangeAndSave(TokenType type, long long amount) {
    // Tested before Change so that an unknown kind causes no save, since a false from Change could
    // also mean a clamped amount.
    if (!Count(type))
        return false;
    const bool exact = Change(type, amount);
    // A clamped change is saved as well: using 5 of 3 tokens stores 0 and returns false.
    Player::Save(true, false);
    return exact;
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
