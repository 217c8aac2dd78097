#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

// Finger taps on drawn controls, found by their object's name, as a player makes them: down in one
// frame, up in the next, through the pointer the window loop feeds.
namespace PointerTaps {

// One fixed frame of `dt` seconds, with the pointer's frame edges as the window loop gives them.
inline void StepFrame(float dt) {
    Engine::Runtime::Step(dt);
    Engine::Input::Main().BeginFrame();
}

// Runs `frame` until `seconds` of unscaled time have passed.
inline void WaitFor(double seconds, const std::function<void()>& frame) {
    const double until = Engine::Time::UnscaledTime() + seconds - 1e-6;
    while (Engine::Time::UnscaledTime() < until) {
        frame();
    }
}

// Where the named control is drawn now (its centre), if it is.
inline std::optional<glm::vec2> DrawnAt(const std::string& name) {
    Engine::UI::UISystem::UpdateLayout();
    for (const auto& item : Engine::UI::UISystem::Collect()) {
        if (item.graphic->Owner().name == name) {
            return glm::vec2(item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2);
        }
    }
    return std::nullopt;
}

// A tap at a point; `frame` runs one frame of the game.
inline void TapAt(glm::vec2 at, const std::function<void()>& frame) {
    Engine::Input::Main().InjectPointerDown(at);
    frame();
    Engine::Input::Main().InjectPointerUp(at);
    frame();
}

// A tap on the named control; false when it is not drawn.
inline bool Tap(const std::string& name, const std::function<void()>& frame) {
    const std::optional<glm::vec2> at = DrawnAt(name);
    if (!at) {
        return false;
    }
    TapAt(*at, frame);
    return true;
}

}  // namespace PointerTaps
