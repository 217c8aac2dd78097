/*
 * Maps sprite names to textures and sizes in one process-wide table. Load resolves a picture's
 * path, has the renderer load it and passes the new id and its size to Register. Find returns a
 * copy, so a later Forget or Clear does not change what a caller already holds.
 */
#include "engine/ui/sprites.h"

#include <map>

#include "engine/assets/asset_root.h"
#include "engine/core/logger.h"
#include "engine/render/renderer.h"

namespace Engine::UI {

namespace {

// Allocated once and never deleted, so it outlasts static destructors. The std::less<> comparator
// lets find take a string_view directly.
std::map<std::string, Sprites::Sprite, std::less<>>& Table() {
    static auto* table = new std::map<std::string, Sprites::Sprite, std::less<>>();
    return *table;
}

}  // namespace

void Sprites::Register(std::string name, TextureId texture, glm::ivec2 size) {
    Table()[std::move(name)] = {texture, size};
}

std::optional<Sprites::Sprite> Sprites::Find(std::string_view name) {
    auto it = Table().find(name);
    if (it == Table().end()) {
        return std::nullopt;
    }
    return it->second;
}

void Sprites::Forget(std::string_view name) {
    if (auto it = Table().find(name); it != Table().end()) {
        Table().erase(it);
    }
}

bool Sprites::Load(Renderer& renderer, std::string_view name) {
    const auto path = AssetRoot::Resolve("Images/" + std::string(name) + ".png");
    if (!path) {
        return false;
    }
    TextureId id = kAtlasTexture;
    const RenderStatus status = renderer.LoadTexture(*path, &id);
    if (!status.ok) {
        Logger::Warning("Sprites: cannot load \"" + std::string(name) + "\": " + status.message);
        return false;
    }
    // Reached only after a successful load, so a failed reload leaves an earlier sprite of this
    // name in place.
    Register(std::string(name), id, renderer.TextureSize(id));
    return true;
}

void Sprites::Clear() {
    Table().clear();
}

}  // namespace Engine::UI
