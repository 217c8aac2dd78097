#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace Engine::UI {

// Base of the controls the player presses: the interactable switch (combined with the transparency
// groups above) and the colour tint of the target graphic (normal, pressed, disabled).
class Selectable : public Component, public PointerHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    glm::vec4 disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

    // Accepts input now: interactable, active and enabled, and every group above lets it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }
    void SetInteractable(bool value) { interactable = value; }

    // The graphic tinted; by default the one on the same object.
    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic = graphic; }

    unsigned HandledEvents() const override { return kDown | kUp | kSelect; }
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    // fields: "interactable", "transition" ("None"/"ColorTint"), "normalColor", "pressedColor",
    // "disabledColor", "targetGraphic" (path of the object whose graphic is tinted)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDisable() override;
    // Keeps the tint in step with the state (an interactable switch or a group may change any time).
    void LateUpdate() override;

protected:
    bool pressed = false;

private:
    Ref<Graphic> targetGraphic;
    std::string targetGraphicPath;
    bool hasTargetPath = false;
};

}  // namespace Engine::UI
