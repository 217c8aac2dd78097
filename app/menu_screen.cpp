/*
 * Connects a scene's play button to loading the game scene. Deserialize may replace the button's
 * path and Awake looks it up once, so a path set later has no effect.
 */
#include "app/menu_screen.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/object_path.h"
#include "framework/scenes/scene_loader.h"
#include "progress/settings/settings_manager.h"

void MenuScreen::Deserialize(const nlohmann::json& fields) {
    if (const auto it = fields.find("playButton"); it != fields.end() && it->is_string()) {
        playButtonPath = it->get<std::string>();
    }
}

void MenuScreen::Awake() {
    Engine::Object* found = Engine::UI::FindByPath(Owner(), playButtonPath);
    Engine::UI::Button* button = found ? found->GetComponent<Engine::UI::Button>() : nullptr;
    if (!button) {
        Engine::Logger::Error("MenuScreen: no button at '" + playButtonPath + "'");
        return;
    }
    // Stored only once a button is found, so a failed lookup leaves PlayButton() unset.
    playButton = found;
    button->onClick.AddListener([this] { Play(); });
}

void MenuScreen::Play() {
    // With no settings manager, the scene name falls back to "Game".
    const SettingsManager* manager = SettingsManager::ins();
    Utilities::SceneLoader::Load(manager ? manager->gameSettings.sceneGame : "Game", "");
}
