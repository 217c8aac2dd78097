/*
 * Makes the owner persistent on waking; the flag is read only there, so changing it later has no
 * effect.
 */
#include "framework/scenes/dont_destroy.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene_manager.h"

namespace Utilities {

void DontDestroy::Awake() {
    if (dontDestroy) {
        Engine::SceneManager::DontDestroyOnLoad(Owner());
    }
}

void DontDestroy::Deserialize(const nlohmann::json& fields) {
    // A missing or non-boolean value keeps the default.
    if (const auto it = fields.find("dontDestroy"); it != fields.end() && it->is_boolean()) {
        dontDestroy = it->get<bool>();
    }
}

}  // namespace Utilities
