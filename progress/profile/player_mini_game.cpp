/*
 * Moves the mini game threshold along a growing series and stores all four numbers of that series,
 * so a reloaded profile continues at the same point of a run.
 */
#include "progress/profile/player_mini_game.h"

#include "progress/profile/player.h"
#include "progress/profile/threshold_math.h"

void PlayerMiniGame::Advance() {
    // Unlike the level chest, each larger step is used three times.
    AdvanceGrowingThreshold(currentReqLevel, requiredStepToIncrease, stepIncreaseAmount, toAdd, 2);
}

void PlayerMiniGame::UpdateRequiredLevel() {
    // The step comes before the save, so the stored threshold is the new one.
    Advance();
    Player::Save(true, false);
}

void to_json(ProfileJson::Json& json, const PlayerMiniGame& miniGame) {
    json = ProfileJson::Json::object();
    json["currentReqLevel"] = miniGame.currentReqLevel;
    json["requiredStepToIncrease"] = miniGame.requiredStepToIncrease;
    json["stepIncreaseAmount"] = miniGame.stepIncreaseAmount;
    json["toAdd"] = miniGame.toAdd;
}

void from_json(const ProfileJson::Json& json, PlayerMiniGame& miniGame) {
    ProfileJson::RequireObject(json, "MiniGame");
    ProfileJson::ReadRepaired(json, "MiniGame", "currentReqLevel", miniGame.currentReqLevel, 1);
    ProfileJson::ReadRepaired(json, "MiniGame", "requiredStepToIncrease", miniGame.requiredStepToIncrease, 0);
    // Zero is allowed here and only keeps toAdd from growing, while toAdd needs at least 1 because
    // adding zero would freeze the threshold.
    ProfileJson::ReadRepaired(json, "MiniGame", "stepIncreaseAmount", miniGame.stepIncreaseAmount, 0);
    ProfileJson::ReadRepaired(json, "MiniGame", "toAdd", miniGame.toAdd, 1);
}
