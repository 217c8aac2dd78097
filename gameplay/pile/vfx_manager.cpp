/*
 * Turns a look name into a burst description and plays bursts and sweeps on the current renderer's
 * particles. Awake recolours the four burst templates; ExplosionFor hands out a pointer to one of
 * them, which ExplosionVFX then plays. Both play methods fill in positions on a copy, so the
 * templates stay unchanged.
 */
#include "gameplay/pile/vfx_manager.h"

#include <string>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/scene/render_context.h"
#include "gameplay/word/letter.h"

void VFXManager::Awake() {
    Engine::Renderer* renderer = Engine::RenderContext::Current();
    if (!renderer) {
        return;
    }
    auto follow = [&](const char* name, Engine::BurstDesc& vfx) {
        // When no material comes back, the colour given in the header stays.
        if (const Engine::Material* material = renderer->GetMaterial(renderer->FindMaterial(name))) {
            vfx.colour = material->colour;
        }
    };
    follow("yellow", letterExplosionYellowVFX);
    follow("blue", letterExplosionBlueVFX);
    follow("green", letterExplosionGreenVFX);
    follow("red", letterExplosionRedVFX);
}

// Matching is by lower-case substring and the first hit wins: "coloured_blue" also contains "red",
// yet gives blue because blue is tested earlier. The pointer leads into this manager and must not
// outlive it.
const Engine::BurstDesc* VFXManager::ExplosionFor(const std::string& assignedMaterial) const {
    if (assignedMaterial.find("yellow") != std::string::npos) {
        return &letterExplosionYellowVFX;
    }
    if (assignedMaterial.find("blue") != std::string::npos) {
        return &letterExplosionBlueVFX;
    }
    if (assignedMaterial.find("green") != std::string::npos) {
        return &letterExplosionGreenVFX;
    }
    if (assignedMaterial.find("red") != std::string::npos) {
        return &letterExplosionRedVFX;
    }
    return nullptr;
}

bool VFXManager::ExplosionVFX(const Engine::BurstDesc* vfx, const Letter* letter) const {
    Engine::Renderer* renderer = Engine::RenderContext::Current();
    if (!renderer || !vfx || !letter) {
        return false;
    }
    Engine::BurstDesc copy = *vfx;
    copy.position = letter->Owner().Position();
    renderer->Particles().Burst(copy);
    return true;
}

bool VFXManager::PlayLineHorizontal(const glm::vec3& from, const glm::vec3& to) const {
    Engine::Renderer* renderer = Engine::RenderContext::Current();
    if (!renderer) {
        return false;
    }
    Engine::SweepDesc copy = lineHorizontalVFX;
    copy.from = from;
    copy.to = to;
    renderer->Particles().Sweep(copy);
    return true;
}
