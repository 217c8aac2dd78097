#include "gameplay/scene/race_effects_link.h"

#include <string>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/scene/render_context.h"
#include "gameplay/pile/vfx_manager.h"
#include "gameplay/word/word_canvas.h"

void RaceEffectsLink::LetterExplosion(std::string_view colour, const glm::vec3& position) {
    const VFXManager* vfx = VFXManager::ins();
    Engine::Renderer* renderer = Engine::RenderContext::Current();
    const Engine::BurstDesc* burst = vfx ? vfx->ExplosionFor(std::string(colour)) : nullptr;
    if (!renderer || !burst) {
        return;
    }
    Engine::BurstDesc copy = *burst;
    copy.position = position;
    renderer->Particles().Burst(copy);
}

void RaceEffectsLink::LineSweep() {
    const VFXManager* vfx = VFXManager::ins();
    const WordCanvas* canvas = WordCanvas::ins();
    if (!vfx || !canvas) {
        return;
    }
    const Engine::Object* bar = canvas->rect ? canvas->rect.Get() : &canvas->Owner();
    const glm::vec3 middle = bar->Position();
    vfx->PlayLineHorizontal(middle - glm::vec3(kBarHalfWidth, 0.0f, 0.0f),
                            middle + glm::vec3(kBarHalfWidth, 0.0f, 0.0f));
}

void RaceEffectsLink::StarFlight(const glm::vec3& from) {
    Engine::Renderer* renderer = Engine::RenderContext::Current();
    if (!renderer) {
        return;
    }
    Engine::SweepDesc trail;
    trail.from = from;
    // The pile's top edge lies towards +z on screen; the star bar sits at the top left.
    trail.to = from + glm::vec3(-1.5f, 0.5f, 2.5f);
    trail.colour = {1.0f, 0.85f, 0.25f, 1.0f};
    trail.duration = kStarFlightSeconds;
    trail.sparksPerSecond = 160.0f;
    trail.size = 0.22f;
    renderer->Particles().Sweep(trail);
}
