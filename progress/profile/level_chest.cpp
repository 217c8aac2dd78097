/*
 * Moves the level chest's threshold on through a shared helper and maps its four counters to and
 * from the profile's JSON. Saving writes the live profile as a whole, so a step is stored only for
 * the chest that sits inside that profile, not for a copy.
 */
#include "progress/profile/level_chest.h"

#include "progress/profile/player.h"
#include "progress/profile/threshold_math.h"

void LevelChest::Advance() {
    AdvanceGrowingThreshold(currentReqLevel, requiredStepToIncrease, stepIncreaseAmount, toAdd, 1);
}

// The step comes before the save, so the text written already holds the new threshold.
void LevelChest::UpdateRequiredLevelCount() {
    Advance();
    Player::Save(true, false);
}

void to_json(ProfileJson::Json& json, const LevelChest& chest) {
    json = ProfileJson::Json::object();
    json["currentReqLevel"] = chest.currentReqLevel;
    json["requiredStepToIncrease"] = chest.requiredStepToIncrease;
    json["stepIncreaseAmount"] = chest.stepIncreaseAmount;
    json["toAdd"] = chest.toAdd;
}

void from_json(const ProfileJson::Json& json, LevelChest& chest) {
    ProfileJson::RequireObject(json, "LevelChest");
    ProfileJson::ReadRepaired(json, "Chests.levelChest", "currentReqLevel", chest.currentReqLevel, 1);
    ProfileJson::ReadRepaired(json, "Chests.levelChest", "requiredStepToIncrease",
                              chest.requiredStepToIncrease, 0);
    ProfileJson::ReadRepaired(json, "Chests.levelChest", "stepIncreaseAmount", chest.stepIncreaseAmount, 0);
    ProfileJson::ReadRepaired(json, "Chests.levelChest", "toAdd", chest.toAdd, 1);
}
