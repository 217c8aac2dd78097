/*
 * Records the destination in static state and opens the loading scene, whose screen then loads
 * targetScene; with LoadingFade on, this waits for the fade to black.
 */
#include "framework/scenes/scene_loader.h"

#include "engine/core/scene_manager.h"
#include "framework/core/settings_manager_base.h"
#include "framework/scenes/fader.h"

namespace Utilities {

void SceneLoader::Load(std::string_view sceneName, std::string_view loadingScreen) {
    const SettingsManagerBase* manager = SettingsManagerBase::ins();
    const SettingsBase settings = manager ? manager->settings : SettingsBase{};
    loadingScene = loadingScreen.empty() ? settings.LoadingScreen : std::string(loadingScreen);
    const std::string target(sceneName);
    if (settings.LoadingFade) {
        if (Fader* fader = Fader::ins()) {
            // The name is captured as an owned string because the caller's view may be gone when
            // the fade ends, while loadingScene is read at that moment.
            fader->FadeIn(kFadeSeconds, [target] {
                targetScene = target;
                Engine::SceneManager::LoadScene(loadingScene);
            });
            return;
        }
    }
    targetScene = target;
    Engine::SceneManager::LoadScene(loadingScene);
}

}  // namespace Utilities
