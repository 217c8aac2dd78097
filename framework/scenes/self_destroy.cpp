/*
 * Schedules the owner's destruction whenever the component is enabled.
 */
#include "framework/scenes/self_destroy.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"

namespace Utilities {

void SelfDestroy::OnEnable() {
    Engine::Destroy(&Owner(), delay);
}

void SelfDestroy::Deserialize(const nlohmann::json& fields) {
    // Whole numbers are accepted too; other types keep the default delay.
    if (const auto it = fields.find("delay"); it != fields.end() && it->is_number()) {
        delay = it->get<float>();
    }
}

}  // namespace Utilities
