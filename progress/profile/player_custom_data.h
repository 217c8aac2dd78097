#pragma once

#include "progress/profile/profile_json.h"

#include <vector>

// The sample custom payload the game-status test screen sends with a game status.
struct PlayerCustomData {
    bool AdDisabled = false;
    int Health = 0;
    int Ammo = 0;
    std::vector<int> BuyedItems;
};

void to_json(ProfileJson::Json& json, const PlayerCustomData& data);
void from_json(const ProfileJson::Json& json, PlayerCustomData& data);
