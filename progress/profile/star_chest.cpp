/*
 * Moves the star price on by two alternating increases and stores where in that cycle the chest
 * stands.
 */
#include "progress/profile/star_chest.h"

#include "progress/profile/player.h"
#include "progress/profile/threshold_math.h"

// From 5 with step 1, the odd branch adds 10 for 15 and sets step 2; the even branch then adds 15
// for 30 and returns to step 1.
void StarChest::Advance() {
    // The step alternates between the single and the double increase.
    if (currentStep % 2 != 0) {
        currentReqStar = SaturatingAdd(currentReqStar, toAddSingle);
        currentStep = SaturatingAdd(currentStep, 1);
    } else {
        currentReqStar = SaturatingAdd(currentReqStar, toAddDouble);
        currentStep = 1;
    }
}

void StarChest::UpdateRequiredStarCount() {
    Advance();
    Player::Save(true, false);
}

void to_json(ProfileJson::Json& json, const StarChest& chest) {
    json = ProfileJson::Json::object();
    json["currentReqStar"] = chest.currentReqStar;
    json["toAddSingle"] = chest.toAddSingle;
    json["toAddDouble"] = chest.toAddDouble;
    json["currentStep"] = chest.currentStep;
}

void from_json(const ProfileJson::Json& json, StarChest& chest) {
    ProfileJson::RequireObject(json, "StarChest");
    ProfileJson::ReadRepaired(json, "Chests.starChest", "currentReqStar", chest.currentReqStar, 1);
    ProfileJson::ReadRepaired(json, "Chests.starChest", "toAddSingle", chest.toAddSingle, 1);
    ProfileJson::ReadRepaired(json, "Chests.starChest", "toAddDouble", chest.toAddDouble, 1);
    // Zero is accepted and counts as even, so the next move adds toAddDouble and sets the step to
    // 1.
    ProfileJson::ReadRepaired(json, "Chests.starChest", "currentStep", chest.currentStep, 0);
}
