#include "progress/settings/settings_manager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/component_registry.h"
#include "engine/core/application.h"
#include "engine/core/logger.h"
#include "framework/core/log.h"
#include "framework/scenes/load_scene_start.h"
#include "progress/profile/player.h"

void SettingsManager::Register() {
    Engine::ComponentRegistry::Register<SettingsManager>("SettingsManager");
}

void SettingsManager::Awake() {
    Utilities::SingletonDD<SettingsManager>::Awake();
    // Loaded here so that other start-scene objects can read the scene names in their own Start.
    settingsLoaded = settings.LoadResource();
    settings.ApplyEnvironment();
    gameSettings.LoadResource();
    Utilities::LoadSceneStart::menuScene = gameSettings.sceneMenu;
}

void SettingsManager::Deserialize(const nlohmann::json& fields) {
    const auto number = [&](const char* key, int& field) {
        if (const auto it = fields.find(key); it != fields.end() && it->is_number_integer()) {
            field = it->get<int>();
        }
    };
    number("hintToken", hintToken);
    number("swapToken", swapToken);
    number("radarToken", radarToken);
    if (const auto it = fields.find("fonts"); it != fields.end() && it->is_array()) {
        for (const auto& font : *it) {
            if (font.is_string()) {
                fonts.push_back(font.get<std::string>());
            }
        }
    }
}

void SettingsManager::Start() {
    Engine::Application::SetTargetFrameRate(kTargetFrameRate);
    if (!settingsLoaded) {
        settingsLoaded = settings.LoadResource();
        settings.ApplyEnvironment();
    }
    if (!settings.DebugLog) {
        // Errors stay on: they are the only trace of a failure a player reports.
        Engine::Logger::SetMinimumLevel(Engine::LogLevel::Error);
    }
    gameSettings.showPanelOnStart.clear();

    if (Player::IsFirstRun("FirstRun")) {
        // The mark must reach the stored profile now, or the next start would look like a first run again.
        const auto status = Player::Save(false, false);
        if (!status.ok) {
            Engine::Logger::Error("Could not save the profile's first-run mark: " + status.message);
        }
    } else {
        Player& player = Player::ins();
        player.FirstRun = false;
        player.RunCount += 1;
        player.TutorialCompleted = true;
        const auto status = Player::Save(false, false);
        if (!status.ok) {
            Engine::Logger::Error("Could not save the profile after counting this run: " + status.message);
        }
        Utilities::Log::Normal("Second Run!");
    }
}
