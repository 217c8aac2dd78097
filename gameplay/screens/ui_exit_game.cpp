#include "gameplay/screens/ui_exit_game.h"

#include "engine/ui/button.h"
#include "framework/scenes/scene_loader.h"
#include "gameplay/screens/screen_parts.h"
#include "progress/settings/settings_manager.h"

void UIExitGame::Awake() {
    UIElement::Awake();
    BindParts();
}

// Panels are prepared as soon as they load, which can be before their first activation.
void UIExitGame::BindParts() {
    if (partsBound) {
        return;
    }
    partsBound = true;
    if (auto* yes = ScreenParts::Find<Engine::UI::Button>(Owner(), kPanelName, "LeaveButton")) {
        yes->onClick.AddListener([this] { ExitGame(); });
    }
    if (auto* no = ScreenParts::Find<Engine::UI::Button>(Owner(), kPanelName, "StayButton")) {
        no->onClick.AddListener([this] { Hide(); });
    }
}

void UIExitGame::ExitGame() {
    // A second tap while the fade runs would queue the same load again.
    if (exiting) {
        return;
    }
    exiting = true;
    const SettingsManager* settings = SettingsManager::ins();
    Utilities::SceneLoader::Load(settings ? settings->gameSettings.sceneMenu : GameSettings().sceneMenu);
}
