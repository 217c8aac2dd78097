#include "app/game_screen.h"

#include "app/screen_layout.h"
#include "engine/input/input.h"
#include "framework/core/settings_manager.h"
#include "framework/scenes/scene_loader.h"
#include "progress/profile/player.h"

void GameScreen::Awake() {
    level = levelOverride > 0 ? levelOverride : Player::GetLevel();
}

void GameScreen::Update() {
    const Engine::Input& input = Engine::Input::Main();
    const ScreenRect button = ScreenLayout::BackButton(glm::vec2(input.WindowSize()));
    if (input.GetPointerDown()) {
        pressed = button.Contains(input.PointerPosition());
    }
    if (input.GetPointerUp()) {
        const bool click = pressed && button.Contains(input.PointerPosition());
        pressed = false;
        if (click) {
            Back();
        }
    }
}

void GameScreen::Back() {
    const Utilities::SettingsManager* manager = Utilities::SettingsManager::ins();
    Utilities::SceneLoader::Load(manager ? manager->gameSettings.sceneMenu : "Menu", "");
}
