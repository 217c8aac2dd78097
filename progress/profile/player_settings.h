/*
 * Holds the sound, music and vibration choices, with in-class values that stand when stored keys
 * are missing.
 */
#pragma once

#include "progress/profile/profile_json.h"

struct PlayerSettings {
    float SoundValue = 0.5f;  // effects volume, 0..1
    float MusicValue = 0.5f;  // 0..1
    bool VibrationStatus = true;
};

void to_json(ProfileJson::Json& json, const PlayerSettings& settings);
void from_json(const ProfileJson::Json& json, PlayerSettings& settings);
