/*
 * Resamples textures on the CPU and wraps them as sprites. ResizeTexture walks the target pixels
 * and takes each colour from SampleBilinear, which blends the four nearest source texels.
 */
#include "framework/core/image_extensions.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace Utilities {

glm::vec4 ImageExtensions::SampleBilinear(const Texture& source, float u, float v) {
    const float x = u * static_cast<float>(source.width) - 0.5f;
    const float y = v * static_cast<float>(source.height) - 0.5f;
    // Floor, not a plain cast, because x can be negative: -0.5 must give texel -1 with weight 0.5,
    // where a cast would give 0 and a negative weight.
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = x - fx, ty = y - fy;
    // Clamped at the edges (the picture's own Pixel reads transparent outside).
    const auto texel = [&](int px, int py) {
        return glm::vec4(
            source.Pixel(std::clamp(px, 0, source.width - 1), std::clamp(py, 0, source.height - 1)));
    };
    const glm::vec4 top = texel(x0, y0) * (1.0f - tx) + texel(x0 + 1, y0) * tx;
    const glm::vec4 bottom = texel(x0, y0 + 1) * (1.0f - tx) + texel(x0 + 1, y0 + 1) * tx;
    return top * (1.0f - ty) + bottom * ty;
}

Texture ImageExtensions::ResizeTexture(const Texture& source, int targetWidth, int targetHeight) {
    if (source.Empty() || targetWidth <= 0 || targetHeight <= 0) {
        return {};
    }
    Texture out = Texture::Blank(targetWidth, targetHeight);
    const int count = targetWidth * targetHeight;
    for (int i = 0; i < count; ++i) {
        // Shrinking 4 columns to 2 gives u = 0 and 0.5, so x = -0.5 and 1.5: the first pixel reads
        // texel 0 twice through the clamp, the second averages texels 1 and 2.
        const float u = static_cast<float>(i % targetWidth) / static_cast<float>(targetWidth);
        const float v = static_cast<float>(i / targetWidth) / static_cast<float>(targetHeight);
        const glm::vec4 c = glm::round(SampleBilinear(source, u, v));
        out.SetPixel(i % targetWidth, i / targetWidth, glm::u8vec4(glm::clamp(c, 0.0f, 255.0f)));
    }
    out.mipmaps = false;
    return out;
}

Sprite ImageExtensions::CreateSprite(const Texture& texture) {
    Sprite sprite;
    // The sprite only points at the texture, which must outlive it and stay at the same address.
    sprite.texture = &texture;
    sprite.rect = {0.0f, 0.0f, static_cast<float>(texture.width), static_cast<float>(texture.height)};
    sprite.pivot = {0.5f, 0.5f};
    sprite.pixelsPerUnit = 100.0f;
    return sprite;
}

}  // namespace Utilities
