/*
 * Converts the settings to and from JSON, leaving absent fields as they were.
 */
#include "progress/profile/player_settings.h"

void to_json(ProfileJson::Json& json, const PlayerSettings& settings) {
    json = ProfileJson::Json::object();
    // Plain assignment would widen the float, and 0.1f would be stored as 0.10000000149011612;
    // Float stores 0.1.
    json["SoundValue"] = ProfileJson::Float(settings.SoundValue);
    json["MusicValue"] = ProfileJson::Float(settings.MusicValue);
    json["VibrationStatus"] = settings.VibrationStatus;
}

void from_json(const ProfileJson::Json& json, PlayerSettings& settings) {
    ProfileJson::RequireObject(json, "Settings");
    ProfileJson::Read(json, "SoundValue", settings.SoundValue);
    ProfileJson::Read(json, "MusicValue", settings.MusicValue);
    ProfileJson::Read(json, "VibrationStatus", settings.VibrationStatus);
}
