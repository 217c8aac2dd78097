#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Object;
namespace UI {
class Text;
class Toggle;
}  // namespace UI
}  // namespace Engine

// A label of a CustomToggle and its two colours.
struct ToggleColor {
    Engine::Ref<Engine::UI::Text> text;
    glm::vec4 normal{1.0f};
    glm::vec4 pressed{1.0f};
    std::string path;
};

// A toggle restyled by its state: listed labels take their pressed colour while on and their normal
// colour while off, and the on and off groups swap, the shown one fading in.
class CustomToggle : public Engine::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    bool changeTextColor = false;
    std::vector<ToggleColor> texts;
    bool activateObjects = false;
    // Fading groups (objects with a CanvasGroup).
    Engine::Ref<Engine::Object> onObject;
    Engine::Ref<Engine::Object> offObject;
    Engine::Ref<Engine::UI::Toggle> toggle;

    // Restyles for a state.
    void Apply(bool isOn);

    // fields: "changeTextColor", "texts" (list of { "text": path, "normal": colour, "pressed": colour }),
    // "activateObjects", "onObject", "offObject" (paths from this object)
    void Deserialize(const nlohmann::json& fields) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Fade(Engine::Object& group);
    std::string onPath;
    std::string offPath;
    int listener = 0;
};
