/*
 * Shows the level to be played and leads back to the menu: Deserialize can replace the two object
 * paths, which Awake then reads once to fill the text and connect the button to Back.
 */
#include "app/game_screen.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/object_path.h"
#include "engine/ui/text.h"
#include "framework/core/settings_manager.h"
#include "framework/scenes/scene_loader.h"
#include "progress/profile/player.h"

void GameScreen::Deserialize(const nlohmann::json& fields) {
    // A field that is absent or not a string leaves the default path in place.
    if (const auto it = fields.find("levelText"); it != fields.end() && it->is_string()) {
        levelTextPath = it->get<std::string>();
    }
    if (const auto it = fields.find("backButton"); it != fields.end() && it->is_string()) {
        backButtonPath = it->get<std::string>();
    }
}

void GameScreen::Awake() {
    // Zero or less means no override; with levelOverride at 7 the text reads "Level 7" whatever
    // the profile holds.
    level = levelOverride > 0 ? levelOverride : Player::GetLevel();
    Engine::Object* textObject = Engine::UI::FindByPath(Owner(), levelTextPath);
    if (auto* text = textObject ? textObject->GetComponent<Engine::UI::Text>() : nullptr) {
        text->SetText("Level " + std::to_string(level));
    } else {
        Engine::Logger::Error("GameScreen: no text at '" + levelTextPath + "'");
    }
    Engine::Object* buttonObject = Engine::UI::FindByPath(Owner(), backButtonPath);
    if (auto* button = buttonObject ? buttonObject->GetComponent<Engine::UI::Button>() : nullptr) {
        // The listener keeps a bare pointer to this component, so it must not run after the
        // component is gone.
        button->onClick.AddListener([this] { Back(); });
    } else {
        Engine::Logger::Error("GameScreen: no button at '" + backButtonPath + "'");
    }
}

void GameScreen::Back() {
    const SettingsManager* manager = SettingsManager::ins();
    Utilities::SceneLoader::Load(manager ? manager->gameSettings.sceneMenu : "Menu", "");
}
