#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Utilities {

// A picture on the CPU side: RGBA, 8 bits per channel, rows top first. What the framework's image
// helpers work on before a texture reaches the renderer.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool mipmaps = false;

    static Texture Blank(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});
    bool Empty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 Pixel(int x, int y) const;
    void SetPixel(int x, int y, glm::u8vec4 colour);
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
