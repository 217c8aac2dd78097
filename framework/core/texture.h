#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/image.h"

namespace Utilities {

// A picture on its way to the renderer: the engine's CPU picture (Engine::Image: RGBA, 8 bits per
// channel, rows top first) and whether mipmaps are wanted when it is uploaded.
struct Texture : Engine::Image {
    bool mipmaps = false;

    static Texture Blank(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});
};

// A sprite: a rectangle of a texture, its pivot (0..1 of the rectangle) and pixels per world unit.
struct Sprite {
    const Texture* texture = nullptr;
    glm::vec4 rect{0.0f};  // x, y, width, height in pixels
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    // Size in world units.
    glm::vec2 BoundsSize() const { return {rect.z / pixelsPerUnit, rect.w / pixelsPerUnit}; }
};

}  // namespace Utilities
