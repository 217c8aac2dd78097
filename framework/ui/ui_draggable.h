#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace Utilities::UI {

// An element the player may move while its screen's layout is being arranged (UIDraggableManager's edit
// mode): it follows the pointer inside its canvas, and pins to an edge it is dragged past.
class UIDraggable : public Engine::Component, public Engine::UI::PointerHandler {
public:
    // Unique within its manager; the stored layout finds the element by it.
    std::string id;
    // Where the element was pressed, from its pivot, in canvas units.
    glm::vec2 dragOffset{0.0f};
    Engine::Ref<Engine::UI::RectTransform> canvasRect;
    Engine::Ref<Engine::UI::RectTransform> rect;
    bool beyondRight = false;
    bool beyondLeft = false;
    bool beyondTop = false;
    bool beyondBottom = false;

    // The element's position in its canvas's units (what the stored layout keeps), and setting it.
    glm::vec3 CanvasPosition();
    void SetCanvasPosition(const glm::vec3& position);
    // Finds its own and its canvas's rectangles when not known yet; false when it is not on a canvas.
    bool Prepare();

    unsigned HandledEvents() const override { return kDrag; }
    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    void OnDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData&) override {}

    // fields: "id"
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void Start() override;

private:
    // A window point in the canvas rectangle's own space; none when it cannot be converted.
    bool ToCanvas(glm::vec2 screenPoint, glm::vec2& out) const;
    void UpdateEdgeFlags();
};

}  // namespace Utilities::UI
