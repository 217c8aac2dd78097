#include "app/autoplayer.h"

#include "app/menu_screen.h"
#include "app/screen_layout.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "framework/scenes/fader.h"

void Autoplayer::BeforeFrame(const std::string& activeScene, double dt) {
    if (activeScene != scene) {
        scene = activeScene;
        onScene = 0.0;
        step = 0;
    }
    onScene += dt;
    if (!Engine::SceneManager::FindObjectOfType<MenuScreen>()) {
        return;
    }
    Engine::Input& input = Engine::Input::Main();
    const glm::vec2 target = ScreenLayout::PlayButton(glm::vec2(input.WindowSize())).Centre();
    if (step == 0 && onScene >= delay && Utilities::Fader::OverlayColour().a <= 0.0f) {
        input.InjectPointerDown(target);
        step = 1;
    } else if (step == 1) {
        input.InjectPointerUp(target);
        step = 2;
    }
}
