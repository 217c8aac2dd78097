/*
 * Builds a filled Texture from the engine's blank image; mipmaps keeps its default, false.
 */
#include "framework/core/texture.h"

namespace Utilities {

Texture Texture::Blank(int width, int height, glm::u8vec4 fill) {
    Texture texture;
    static_cast<Engine::Image&>(texture) = Engine::Image::Blank(width, height, fill);
    return texture;
}

}  // namespace Utilities
