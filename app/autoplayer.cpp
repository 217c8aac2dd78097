#include "app/autoplayer.h"

#include "app/menu_screen.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "framework/scenes/fader.h"

void Autoplayer::BeforeFrame(const std::string& activeScene, double dt) {
    if (activeScene != scene) {
        if (scene == kGameScene) {
            race.hand.Cancel();  // never carry a held pointer into another scene
        }
        scene = activeScene;
        onScene = 0.0;
        step = 0;
    }
    onScene += dt;
    if (scene == kGameScene) {
        race.BeforeFrame(static_cast<float>(dt));
        return;
    }
    PressPlay();
}

void Autoplayer::PressPlay() {
    const MenuScreen* menu = Engine::SceneManager::FindObjectOfType<MenuScreen>();
    const Engine::Object* button = menu ? menu->PlayButton() : nullptr;
    const auto rect = button ? Engine::UI::UISystem::ScreenRect(*button) : std::nullopt;
    if (!rect) {
        return;
    }
    // Where a finger would press: the middle of the button as it is laid out now.
    const glm::vec2 target{rect->x + rect->width / 2, rect->y + rect->height / 2};
    Engine::Input& input = Engine::Input::Main();
    if (step == 0 && onScene >= delay && Utilities::Fader::OverlayColour().a <= 0.0f) {
        input.InjectPointerDown(target);
        step = 1;
    } else if (step == 1) {
        input.InjectPointerUp(target);
        step = 2;
    }
}
