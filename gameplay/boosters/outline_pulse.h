#pragma once

#include "engine/core/tween_handle.h"

namespace Engine {
class Component;
}

// Pulses the renderer's outline dilation to kDilation and back, and puts back what it was before the
// first pulse. One per player manager: the hindsight, the new word and the tutorial prompts share it.
class OutlinePulse {
public:
    static constexpr int kDilation = 10;

    // `times` pulses, `seconds` each way, tied to `host`'s life.
    void Pulse(Engine::Component& host, int times, float seconds);
    void Restore();

private:
    Engine::TweenHandle tween;
    int baseDilation = 0;
};
