#pragma once

#include <string>

// Where profile saves go beyond this device. The cloud-save service registers one with
// Player::SetCloudSaveSink; until then saves stay local. Called on the main thread, after the
// profile has been stored locally, with the profile's JSON text.
class ICloudSaveSink {
public:
    virtual ~ICloudSaveSink() = default;
    // A save the player asked for (or the game forced): sent whatever the privacy setting says.
    virtual void SaveGameManuel(const std::string& json) = 0;
    // A routine save; the sink applies its own minimum interval.
    virtual void SaveGameAuto(const std::string& json) = 0;
};
