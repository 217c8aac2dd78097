#pragma once

#include <glm/vec2.hpp>

namespace Engine {
class Canvas2D;
}

// What a window shows beside the play area (see Engine::PlayArea): a deep violet board with a slow
// drift of the game's letter cubes, in their four colours, seen from above, and a soft shadow where the
// play area's edge lies. Drawn into the screen canvas before the screens, and only into the bands, so
// the scene and the screens stay untouched.
class PlayAreaBackdrop {
public:
    // Draws the bands of a window of this size; nothing when the play area fills the window.
    static void Draw(Engine::Canvas2D& canvas, glm::vec2 window, double seconds);
};
