/*
 * Passes outline switches on to a letter's mesh and the outline width to the current renderer. One
 * shared instance serves all callers, so the kept dilation outlives a single scene.
 */
#include "gameplay/scene/race_outline_link.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_context.h"
#include "gameplay/word/letter.h"

RaceOutlineLink& RaceOutlineLink::Main() {
    static RaceOutlineLink link;
    return link;
}

void RaceOutlineLink::SetOutline(Letter* letter, bool on) {
    if (!letter) {
        return;
    }
    // The cube's look may sit on the letter's object or on a child of it.
    Engine::MeshRenderer* mesh = letter->Owner().GetComponent<Engine::MeshRenderer>();
    if (!mesh) {
        mesh = letter->Owner().GetComponentInChildren<Engine::MeshRenderer>(true);
    }
    if (mesh) {
        mesh->SetOutline(on, kOutlineColour);
    }
}

void RaceOutlineLink::SetDilation(int value) {
    // the renderer's own range
    dilation = std::clamp(value, 0, 64);
    if (Engine::Renderer* renderer = Engine::RenderContext::Current()) {
        renderer->SetOutlineDilation(dilation);
    }
}

int RaceOutlineLink::Dilation() const {
    // A present renderer has the last word; the kept value answers only without one.
    if (const Engine::Renderer* renderer = Engine::RenderContext::Current()) {
        return renderer->OutlineDilation();
    }
    return dilation;
}
