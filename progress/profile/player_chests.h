/*
 * Groups both chest records so that they are written and read as one JSON object.
 */
#pragma once

#include "progress/profile/level_chest.h"
#include "progress/profile/star_chest.h"

struct PlayerChests {
    LevelChest levelChest;
    StarChest starChest;
};

void to_json(ProfileJson::Json& json, const PlayerChests& chests);
void from_json(const ProfileJson::Json& json, PlayerChests& chests);
