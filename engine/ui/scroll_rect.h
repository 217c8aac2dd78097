#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

class RectTransform;

// A scroll view: dragging (or the wheel) moves the content rectangle inside the viewport along the allowed
// axes. Clamped movement keeps the content covering the viewport (content smaller than the viewport stays
// at its pivot's side). After a drag the content glides on and slows down when inertia is on.
class ScrollRect : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    // Share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 60.0f;
    UIEvent<glm::vec2> onValueChanged;

    RectTransform* Content() const;
    RectTransform* Viewport() const;
    void SetContent(RectTransform* content);

    // 0..1 per axis: x 0 = left edge shown, y 0 = bottom shown (1 = top).
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    glm::vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = glm::vec2(0.0f); }

    unsigned HandledEvents() const override { return kDown | kDrag | kScroll; }
    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // fields: "content", "viewport" (paths; the viewport defaults to this object), "horizontal", "vertical",
    // "movementType" ("Unrestricted"/"Clamped"), "inertia", "decelerationRate", "scrollSensitivity"
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void LateUpdate() override;

private:
    // Content bounds minus viewport bounds, in the viewport's space: how far the content must move to
    // be back inside.
    glm::vec2 ClampOffset(glm::vec2 anchored) const;
    void MoveContent(glm::vec2 anchored);
    // Canvas units of the viewport per screen pixel.
    float UnitsPerPixel() const;

    Ref<Object> content;
    Ref<Object> viewport;
    std::string contentPath;
    std::string viewportPath;
    bool dragging = false;
    glm::vec2 dragStartPointer{0.0f};
    glm::vec2 dragStartContent{0.0f};
    glm::vec2 velocity{0.0f};
    glm::vec2 lastContent{0.0f};
};

}  // namespace Engine::UI
