#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/canvas_2d.h"

namespace Engine {
class Renderer;
}

namespace Engine::UI {

// Pictures the UI can name: a sprite name maps to a texture of the renderer. Pictures made at run time
// (avatars, flags) are registered by whoever makes them; authored ones load from the asset root.
class Sprites {
public:
    struct Sprite {
        TextureId texture = kAtlasTexture;
        glm::ivec2 size{0};
    };

    // Registers or replaces a sprite.
    static void Register(std::string name, TextureId texture, glm::ivec2 size);
    static std::optional<Sprite> Find(std::string_view name);
    static void Forget(std::string_view name);
    // Loads <asset root>/Images/<name>.png into the renderer and registers it; false with a warning when
    // the path is refused or the picture cannot be read.
    static bool Load(Renderer& renderer, std::string_view name);
    // Forgets every sprite (tests, shutdown; the textures stay with the renderer).
    static void Clear();
};

}  // namespace Engine::UI
