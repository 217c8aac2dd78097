#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/tween_handle.h"

// The chest's effects, drawn from shapes: "Glow" grows in and breathes while shown (the opening
// light); "Blast" throws its children out from the middle to where they were laid out, fading
// them on the way (the burst once the chest is open). Plays each time the object is shown.
class ChestEffect : public Engine::Component {
public:
    enum class Kind { Glow, Blast };
    static constexpr float kGlowBreathSeconds = 0.6f;
    static constexpr float kBlastSeconds = 0.7f;

    Kind kind = Kind::Glow;

    // fields: "kind" ("Glow"/"Blast")
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<glm::vec3> laidOut;
    std::vector<Engine::TweenHandle> tweens;
};
