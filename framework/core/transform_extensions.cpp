/*
 * Puts an object's local transform back to identity, leaving the scale alone unless asked.
 */
#include "framework/core/transform_extensions.h"

namespace Utilities {

void TransformExtensions::Reset(Engine::Object& object, bool resetScale) {
    object.localPosition = glm::vec3(0.0f);
    // glm::quat takes w first.
    object.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (resetScale) {
        object.localScale = glm::vec3(1.0f);
    }
}

}  // namespace Utilities
