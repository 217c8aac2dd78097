#include "framework/core/set_camera_size.h"

namespace Utilities {

float SetCameraSize::HalfHeight(glm::vec2 spriteSize, float aspect, bool fitX, bool fitY, float current) {
    const float a = spriteSize.x, b = spriteSize.y;
    if (fitX && fitY) {
        float half = b / 2.0f;
        if (b > 0.0f && aspect > 0.0f && aspect < a / b) {
            half = (b / 2.0f) * (a / b) / aspect;
        }
        return half;
    }
    if (fitX) {
        return aspect > 0.0f ? a / (2.0f * aspect) : current;
    }
    if (fitY) {
        return b / 2.0f;
    }
    return current;
}

}  // namespace Utilities
