#include "framework/scenes/load_scene_start.h"

#include "framework/core/game_settings.h"
#include "framework/core/settings_manager.h"
#include "framework/scenes/scene_loader.h"

namespace Utilities {

void LoadSceneStart::Load() {
    const SettingsManager* manager = SettingsManager::ins();
    const std::string menu = manager ? manager->gameSettings.sceneMenu : GameSettings{}.sceneMenu;
    SceneLoader::Load(menu, "");
}

}  // namespace Utilities
