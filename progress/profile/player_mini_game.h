#pragma once

#include "progress/profile/profile_json.h"

// The level at which the next mini game opens.
struct PlayerMiniGame {
    int currentReqLevel = 5;
    int requiredStepToIncrease = 3;
    int stepIncreaseAmount = 5;
    int toAdd = 5;

    // Moves the threshold on (5, 10, 15, 20, 30, 40, 50, 65, ...) and saves the live profile.
    void UpdateRequiredLevel();
    // The same step without the save.
    void Advance();
};

void to_json(ProfileJson::Json& json, const PlayerMiniGame& miniGame);
void from_json(const ProfileJson::Json& json, PlayerMiniGame& miniGame);
