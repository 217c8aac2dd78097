/*
 * Converts the payload to and from a JSON object keyed by the field names.
 */
#include "progress/profile/player_custom_data.h"

void to_json(ProfileJson::Json& json, const PlayerCustomData& data) {
    json = ProfileJson::Json::object();
    json["AdDisabled"] = data.AdDisabled;
    json["Health"] = data.Health;
    json["Ammo"] = data.Ammo;
    json["BuyedItems"] = data.BuyedItems;
}

void from_json(const ProfileJson::Json& json, PlayerCustomData& data) {
    ProfileJson::RequireObject(json, "PlayerCustomData");
    ProfileJson::Read(json, "AdDisabled", data.AdDisabled);
    // Read sets no lower limit here, so a negative number is kept as stored.
    ProfileJson::Read(json, "Health", data.Health);
    ProfileJson::Read(json, "Ammo", data.Ammo);
    ProfileJson::Read(json, "BuyedItems", data.BuyedItems);
}
