/*
 * Hands the scene name straight to the scene manager, leaving SceneLoader's state untouched.
 */
#include "framework/scenes/change_scene.h"

#include "engine/core/scene_manager.h"

namespace Utilities {

void ChangeScene::BtnChange(const std::string& scene) {
    Engine::SceneManager::LoadScene(scene);
}

}  // namespace Utilities
