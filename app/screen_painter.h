#pragma once

#include <glm/vec2.hpp>

namespace Engine {
class Canvas2D;
}

// Draws the screens of the active scene (menu, game, loading) on the screen canvas.
void PaintScreens(Engine::Canvas2D& canvas, glm::vec2 screen);
