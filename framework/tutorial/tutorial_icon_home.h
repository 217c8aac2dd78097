#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace Utilities::Tutorial {

// Remembers where a message's picture sits in its template and how big it is, so each message places
// it from there.
class TutorialIconHome : public Engine::Component {
public:
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};

    // Puts the picture at its home position plus `offset`, at `newSize` when resizing, else its home size.
    static void MoveFromHome(Engine::Object& picture, glm::vec2 offset, bool resize, glm::vec2 newSize);
};

}  // namespace Utilities::Tutorial
