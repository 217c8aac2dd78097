#pragma once

#include <glm/vec2.hpp>

namespace Utilities {

// Fits an orthographic camera to a sprite: half-height from the sprite's bounds size (a, b) and the
// screen aspect d = width / height.
class SetCameraSize {
public:
    bool fitX = false;
    bool fitY = false;

    // The half-height to use; `current` when neither fit is set (the camera stays as it is).
    static float HalfHeight(glm::vec2 spriteSize, float aspect, bool fitX, bool fitY, float current);
};

}  // namespace Utilities
