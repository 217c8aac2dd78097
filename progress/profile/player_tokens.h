#pragma once

#include "progress/profile/profile_json.h"
#include "progress/profile/token_type.h"

// Booster token counts. A count stays in 0..INT_MAX: an add that would pass the top stops there and a
// use beyond the count stops at 0 (both answer false), so a count never wraps into a negative one.
// Every add and use saves the live profile.
struct PlayerTokens {
    int hintToken = 0;  // clue
    int swapToken = 0;
    int hindsightToken = 0;
    int newWordToken = 0;
    int radarToken = 0;

    // The count a kind names; null for a number outside the enumeration.
    int* Count(TokenType type);
    // Adds `amount` (negative: takes it) to the count of `type` without saving, held to 0..INT_MAX.
    // True when the whole amount fitted; false, with the count at its limit, when it did not, and
    // false, changing nothing, for a kind outside the enumeration.
    bool Change(TokenType type, long long amount);
    // Change, then a save of the live profile (none for a kind outside the enumeration).
    bool Add(TokenType type, int amount);

    bool AddHintToken(int amount) { return Add(TokenType::Clue, amount); }
    bool AddSwapToken(int amount) { return Add(TokenType::Swap, amount); }
    bool AddHindsightToken(int amount) { return Add(TokenType::Hindsight, amount); }
    bool AddNewWordToken(int amount) { return Add(TokenType::NewWord, amount); }
    bool AddRadarToken(int amount) { return Add(TokenType::Radar, amount); }

    bool UseHintToken(int amount) { return Use(TokenType::Clue, amount); }
    bool UseSwapToken(int amount) { return Use(TokenType::Swap, amount); }
    bool UseHindsightToken(int amount) { return Use(TokenType::Hindsight, amount); }
    bool UseNewWordToken(int amount) { return Use(TokenType::NewWord, amount); }
    bool UseRadarToken(int amount) { return Use(TokenType::Radar, amount); }

private:
    bool Use(TokenType type, int amount);
    bool ChangeAndSave(TokenType type, long long amount);
};

void to_json(ProfileJson::Json& json, const PlayerTokens& tokens);
void from_json(const ProfileJson::Json& json, PlayerTokens& tokens);
