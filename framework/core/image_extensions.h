#pragma once

#include "framework/core/texture.h"

namespace Utilities {

class ImageExtensions {
public:
    // A new w×h texture (no mipmaps): pixel i = bilinear sample of the source at
    // ((i mod w) / w, floor(i / w) / h). An empty source or a non-positive size gives an empty texture.
    static Texture ResizeTexture(const Texture& source, int targetWidth, int targetHeight);
    // A sprite over the whole texture, pivot in the centre, 100 pixels per unit.
    static Sprite CreateSprite(const Texture& texture);
    // Bilinear sample at normalised (u, v), clamped at the edges, texel centres at (i + 0.5) / size.
    static glm::vec4 SampleBilinear(const Texture& source, float u, float v);
};

}  // namespace Utilities
