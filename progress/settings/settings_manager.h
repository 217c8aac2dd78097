#pragma once

#include <string>
#include <vector>

#include "framework/core/settings.h"
#include "framework/core/singleton_dd.h"
#include "progress/settings/game_settings.h"

// The game's settings manager (persistent): the settings asset, the game settings asset, fonts and the
// booster choices of the next game. At start it fixes the frame rate, applies DebugLog and counts the
// app's runs on the profile.
class SettingsManager : public Utilities::SingletonDD<SettingsManager> {
public:
    // Registers the component for the start scene's data.
    static void Register();

    static constexpr int kTargetFrameRate = 60;

    Utilities::Settings settings;
    GameSettings gameSettings;
    std::vector<std::string> fonts;
    bool fontsLoaded = false;
    // boosters armed for the next game (1 or 0), set by booster selection
    int hintToken = 0;
    int swapToken = 0;
    int radarToken = 0;

    void Awake() override;
    void Start() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    bool settingsLoaded = false;
};
