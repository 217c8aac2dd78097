#include "progress/profile/level_chest.h"

#include "progress/profile/player.h"
#include "progress/profile/threshold_math.h"

void LevelChest::Advance() {
    AdvanceGrowingThreshold(currentReqLevel, requiredStepToIncrease, stepIncreaseAmount, toAdd, 1);
}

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
    ProfileJson::Read(json, "currentReqLevel", chest.currentReqLevel);
    ProfileJson::Read(json, "requiredStepToIncrease", chest.requiredStepToIncrease);
    ProfileJson::Read(json, "stepIncreaseAmount", chest.stepIncreaseAmount);
    ProfileJson::Read(json, "toAdd", chest.toAdd);
}
