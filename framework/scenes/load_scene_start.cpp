/*
 * Passes an empty loading scene name, so the settings' one is used.
 */
#include "framework/scenes/load_scene_start.h"

#include "framework/scenes/scene_loader.h"

namespace Utilities {

void LoadSceneStart::Load() {
    SceneLoader::Load(menuScene, "");
}

}  // namespace Utilities
