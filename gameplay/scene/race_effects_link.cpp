/*
 * Turns the race's effect requests into particle bursts and sweeps. Each call looks up the
 * manager, canvas, screen or renderer it needs afresh and holds on to none of them, so a missing
 * one just means that no effect is drawn. A star flight runs through three steps: find the star on
 * the screen, turn that point into a world position, then sweep sparks towards it.
 */
#include "gameplay/scene/race_effects_link.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/renderer.h"
#include "engine/render/scene/render_context.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "gameplay/pile/vfx_manager.h"
#include "gameplay/screens/ui_game.h"
#include "gameplay/word/word_canvas.h"

void RaceEffectsLink::LetterExplosion(std::string_view colour, const glm::vec3& position) {
    const VFXManager* vfx = VFXManager::ins();
    Engine::Renderer* renderer = Engine::RenderContext::Current();
    const Engine::BurstDesc* burst = vfx ? vfx->ExplosionFor(std::string(colour)) : nullptr;
    if (!renderer || !burst) {
        return;
    }
    // The description belongs to the manager and is shared by later explosions, so the position is
    // set on a copy.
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
    // The sweep is centred on the canvas's rect when that is set, else on the canvas's own object.
    const Engine::Object* bar = canvas->rect ? canvas->rect.Get() : &canvas->Owner();
    const glm::vec3 middle = bar->Position();
    // With the middle at x = 1 the line runs from -1.6 to 3.6; y and z stay those of the middle.
    vfx->PlayLineHorizontal(middle - glm::vec3(kBarHalfWidth, 0.0f, 0.0f),
                            middle + glm::vec3(kBarHalfWidth, 0.0f, 0.0f));
}

std::optional<glm::vec2> RaceEffectsLink::StarImageOnScreen() {
    const UIGame* screen = Engine::SceneManager::FindObjectOfType<UIGame>();
    const Engine::UI::Image* star = screen ? screen->playerStarImage.Get() : nullptr;
    if (!star || !star->Owner().ActiveInHierarchy()) {
        return std::nullopt;
    }
    const std::optional<Engine::Rect> rect = Engine::UI::UISystem::ScreenRect(star->Owner());
    if (!rect) {
        return std::nullopt;
    }
    // The centre of the rectangle: x 100 and width 40 give 120.
    return glm::vec2(rect->x + rect->width / 2.0f, rect->y + rect->height / 2.0f);
}

glm::vec3 RaceEffectsLink::StarFlightTarget(const Engine::Camera& camera, const glm::vec3& from,
                                            std::optional<glm::vec2> starOnScreen) {
    if (!starOnScreen) {
        // Without the race screen the trail still heads up the screen, towards where the bar sits.
        return from + glm::vec3(-1.5f, 0.5f, 2.5f);
    }
    // The star's screen point at the slot's own depth: the trail stays in the plane of the bar and
    // ends under the star on the screen.
    const float depth = camera.WorldToScreenPoint(from).z;
    // ScreenToWorldPoint takes the depth in z, the same measure WorldToScreenPoint returned for
    // the start, so both ends of the trail lie equally deep.
    return camera.ScreenToWorldPoint({starOnScreen->x, starOnScreen->y, depth});
}

void RaceEffectsLink::StarFlight(const glm::vec3& from) {
    Engine::Renderer* renderer = Engine::RenderContext::Current();
    if (!renderer) {
        return;
    }
    Engine::SweepDesc trail;
    trail.from = from;
    trail.to = StarFlightTarget(renderer->MainCamera(), from, StarImageOnScreen());
    trail.colour = {1.0f, 0.85f, 0.25f, 1.0f};
    trail.duration = kStarFlightSeconds;
    trail.sparksPerSecond = 160.0f;
    trail.size = 0.22f;
    renderer->Particles().Sweep(trail);
}
