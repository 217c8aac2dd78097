/*
 * Stores the two chest records as nested objects under one parent; on loading, a missing or null
 * chest keeps its current values.
 */
#include "progress/profile/player_chests.h"

void to_json(ProfileJson::Json& json, const PlayerChests& chests) {
    json = ProfileJson::Json::object();
    json["levelChest"] = chests.levelChest;
    json["starChest"] = chests.starChest;
}

void from_json(const ProfileJson::Json& json, PlayerChests& chests) {
    ProfileJson::RequireObject(json, "Chests");
    ProfileJson::ReadRecord(json, "levelChest", chests.levelChest);
    ProfileJson::ReadRecord(json, "starChest", chests.starChest);
}
