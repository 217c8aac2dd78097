#include "app/menu_screen.h"

#include "app/screen_layout.h"
#include "engine/input/input.h"
#include "framework/core/settings_manager.h"
#include "framework/scenes/fader.h"
#include "framework/scenes/scene_loader.h"

void MenuScreen::Update() {
    const Engine::Input& input = Engine::Input::Main();
    const ScreenRect button = ScreenLayout::PlayButton(glm::vec2(input.WindowSize()));
    if (input.GetPointerDown()) {
        pressed = button.Contains(input.PointerPosition());
    }
    if (input.GetPointerUp()) {
        const bool click = pressed && button.Contains(input.PointerPosition());
        pressed = false;
        if (click) {
            Play();
        }
    }
}

void MenuScreen::Play() {
    const Utilities::SettingsManager* manager = Utilities::SettingsManager::ins();
    Utilities::SceneLoader::Load(manager ? manager->gameSettings.sceneGame : "Game", "");
}
