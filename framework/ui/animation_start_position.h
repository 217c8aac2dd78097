#pragma once

#include <glm/vec3.hpp>

namespace Utilities::UI {

// Implemented by the panel behaviour: the anchored position a panel had when it was created, the base of
// relative moves that set their start value. The animation player finds it among the object's components.
class AnimationStartPosition {
public:
    virtual ~AnimationStartPosition() = default;
    virtual glm::vec3 StartPos() const = 0;
};

}  // namespace Utilities::UI
