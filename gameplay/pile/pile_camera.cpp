/*
 * Supplies the camera and the screen rectangle that the pile's screen/world maths rests on. Both
 * Main and ViewRect ask the renderer first and fall back to scene or input data without one, so
 * the two agree on which source is in use.
 */
#include "gameplay/pile/pile_camera.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/render/play_area.h"
#include "engine/render/renderer.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_context.h"

std::optional<Engine::Camera> PileCamera::Main() {
    if (Engine::Renderer* renderer = Engine::RenderContext::Current()) {
        return renderer->MainCamera();
    }
    const auto* component = Engine::SceneManager::FindObjectOfType<Engine::CameraComponent>();
    if (!component) {
        return std::nullopt;
    }
    // The size shapes the projection and the origin places it in the window; FromComponent sets
    // only the size, so the origin has to follow here.
    const Engine::Rect view = ViewRect();
    Engine::Camera camera = FromComponent(*component, {view.width, view.height});
    camera.SetViewportOrigin({view.x, view.y});
    return camera;
}

// The half turn is multiplied on the right, so it acts in the object's own frame: the camera's -z
// ends up along the object's +z, whatever way the object is turned.
Engine::Camera PileCamera::FromComponent(const Engine::CameraComponent& component, glm::vec2 viewport) {
    Engine::Camera camera;
    camera.fieldOfView = component.fieldOfView;
    camera.nearClipPlane = component.nearClipPlane;
    camera.farClipPlane = component.farClipPlane;
    camera.position = component.Owner().Position();
    // Objects face along +z and the camera looks down its -z: the same half turn the renderer applies.
    camera.rotation =
        component.Owner().Rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    camera.SetViewport(viewport);
    return camera;
}

Engine::Rect PileCamera::ViewRect() {
    if (Engine::Renderer* renderer = Engine::RenderContext::Current()) {
        return renderer->PlayAreaRect();
    }
    // Both sides must be positive; a size such as 0 by 0 falls through to the default viewport
    // below.
    const glm::ivec2 window = Engine::Input::Main().WindowSize();
    if (window.x > 0 && window.y > 0) {
        return Engine::PlayArea::Of(glm::vec2(window));
    }
    const glm::vec2 size = Engine::Camera().Viewport();
    return {0.0f, 0.0f, size.x, size.y};
}

glm::vec2 PileCamera::ScreenSize() {
    const Engine::Rect view = ViewRect();
    return {view.width, view.height};
}
