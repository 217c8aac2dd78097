#pragma once

#include "progress/profile/profile_json.h"

// Progress of the star chest: it opens for `currentReqStar` stars.
struct StarChest {
    int currentReqStar = 5;
    int toAddSingle = 10;
    int toAddDouble = 15;
    int currentStep = 1;

    // Moves the price on (5, 15, 30, 40, 55, ...) and saves the live profile.
    void UpdateRequiredStarCount();
    // The same step without the save.
    void Advance();
};

void to_json(ProfileJson::Json& json, const StarChest& chest);
void from_json(const ProfileJson::Json& json, StarChest& chest);
