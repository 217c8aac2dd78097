#pragma once

#include "progress/profile/profile_json.h"

// Progress of the level chest: it is full when the player reaches `currentReqLevel`.
struct LevelChest {
    int currentReqLevel = 10;
    int requiredStepToIncrease = 2;
    int stepIncreaseAmount = 5;
    int toAdd = 10;

    // Moves the threshold on (10, 20, 30, 45, 60, 80, 100, ...) and saves the live profile.
    void UpdateRequiredLevelCount();
    // The same step without the save.
    void Advance();
};

void to_json(ProfileJson::Json& json, const LevelChest& chest);
void from_json(const ProfileJson::Json& json, LevelChest& chest);
