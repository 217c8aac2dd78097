#pragma once

#include "progress/profile/profile_json.h"

// Booster token counts. Not clamped: callers spend only what they have seen to be there.
// Every add and use saves the live profile.
struct PlayerTokens {
    int hintToken = 0;  // clue
    int swapToken = 0;
    int hindsightToken = 0;
    int newWordToken = 0;
    int radarToken = 0;

    void AddHintToken(int amount);
    void AddSwapToken(int amount);
    void AddHindsightToken(int amount);
    void AddNewWordToken(int amount);
    void AddRadarToken(int amount);

    void UseHintToken(int amount);
    void UseSwapToken(int amount);
    void UseHindsightToken(int amount);
    void UseNewWordToken(int amount);
    void UseRadarToken(int amount);
};

void to_json(ProfileJson::Json& json, const PlayerTokens& tokens);
void from_json(const ProfileJson::Json& json, PlayerTokens& tokens);
