#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Object;
namespace UI {
class Toggle;
}
}  // namespace Engine

// A toggle drawn with two marks: `checkmarkOff` is shown while the toggle is off and hidden while on.
class ToggleSwap : public Engine::Component {
public:
    Engine::Ref<Engine::Object> checkmarkOff;
    Engine::Ref<Engine::UI::Toggle> toggle;

    // fields: "checkmarkOff" (path from this object)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply(bool isOn);
    std::string checkmarkOffPath;
    int listener = 0;
};
