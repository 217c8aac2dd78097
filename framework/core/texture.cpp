#include "framework/core/texture.h"

#include <algorithm>

namespace Utilities {

Texture Texture::Blank(int width, int height, glm::u8vec4 fill) {
    Texture texture;
    texture.width = std::max(width, 0);
    texture.height = std::max(height, 0);
    texture.rgba.resize(static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) *
                        4);
    for (std::size_t i = 0; i < texture.rgba.size(); i += 4) {
        texture.rgba[i] = fill.r;
        texture.rgba[i + 1] = fill.g;
        texture.rgba[i + 2] = fill.b;
        texture.rgba[i + 3] = fill.a;
    }
    return texture;
}

glm::u8vec4 Texture::Pixel(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

void Texture::SetPixel(int x, int y, glm::u8vec4 colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    rgba[at] = colour.r;
    rgba[at + 1] = colour.g;
    rgba[at + 2] = colour.b;
    rgba[at + 3] = colour.a;
}

}  // namespace Utilities
