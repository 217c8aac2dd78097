#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/render/camera.h"
#include "engine/render/canvas_2d.h"

namespace Engine {
class CameraComponent;
class Object;
}  // namespace Engine

// The camera the pile is seen through. While drawing it is the renderer's main camera; headless it is
// built from the scene's Camera component the same way the renderer places its camera, so the
// screen/world maths is identical with or without a window.
class PileCamera {
public:
    // The game camera, or none when there is neither a renderer nor a Camera component in the scene.
    static std::optional<Engine::Camera> Main();
    // A camera placed and shaped like `component`'s object and lens, for a screen of `viewport`.
    static Engine::Camera FromComponent(const Engine::CameraComponent& component, glm::vec2 viewport);
    // The part of the window the pile is seen in (the play area), window pixels: the renderer's,
    // else that of the input's window size, else the camera's own default (a portrait phone).
    static Engine::Rect ViewRect();
    // The size of ViewRect().
    static glm::vec2 ScreenSize();
};
