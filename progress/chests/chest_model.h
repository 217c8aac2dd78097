#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

// A chest drawn from shapes: its lid (the child "Lid") swings open on the animator trigger "Anim1",
// with a squash of the whole chest as it pops. Adds the state to the object's animator (making one
// when the template has none).
class ChestModel : public Engine::Component {
public:
    static constexpr const char* kOpenTrigger = "Anim1";
    static constexpr float kOpenSeconds = 0.6f;
    static constexpr float kLidLift = 70.0f;
    static constexpr float kLidTiltDegrees = -28.0f;

    Engine::Ref<Engine::Object> lid;
    bool opened = false;

    void Awake() override;
    // Swings the lid open (what "Anim1" plays).
    void Open();
};
