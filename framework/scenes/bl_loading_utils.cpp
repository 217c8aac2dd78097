/*
 * Looks a loading effect up by its ID, scanning the components again on each call.
 */
#include "framework/scenes/bl_loading_utils.h"

#include "engine/core/logger.h"
#include "engine/core/scene_manager.h"

namespace Utilities {

LoadingEffect* bl_LoadingUtils::GetLoading(int id) {
    for (LoadingEffect* effect : Engine::SceneManager::FindObjectsOfType<LoadingEffect>(true)) {
        // If several effects share an ID, the first one found wins.
        if (effect->ID == id) {
            return effect;
        }
    }
    Engine::Logger::Warning("Loading with ID: " + std::to_string(id) + " doesn't exist in this scene.");
    return nullptr;
}

}  // namespace Utilities
