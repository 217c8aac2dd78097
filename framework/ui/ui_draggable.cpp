/*
 * Drags an element in the local units of its root canvas and holds it at the canvas edges. Awake
 * leaves the component disabled; once it is enabled, OnBeginDrag records where the element was
 * gripped and OnDrag moves it by that offset. Each drag event places the element twice: first
 * freely, so that UpdateEdgeFlags can compare real corners, then at the position corrected by the
 * flags. Pointer conversion works only for a ScreenSpaceOverlay canvas; on others dragging leaves
 * the position alone.
 */
#include "framework/ui/ui_draggable.h"

#include <glm/mat4x4.hpp>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_fields.h"

namespace Utilities::UI {

void UIDraggable::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "UIDraggable", "id", id);
}

void UIDraggable::Awake() {
    // Off until the manager's edit mode switches it on.
    SetEnabled(false);
}

void UIDraggable::Start() {
    canvasRect = {};
    rect = {};
    Prepare();
    beyondRight = beyondLeft = beyondTop = beyondBottom = false;
}

bool UIDraggable::Prepare() {
    // Each reference is looked up only while empty, so repeated calls are cheap and one whose
    // target has gone is found again.
    if (!rect) {
        rect = Engine::UI::RectOf(Owner());
    }
    if (!canvasRect) {
        if (const auto* canvas = Owner().GetComponentInParent<Engine::UI::Canvas>()) {
            // The root canvas is used even under a nested one, so positions share one set of
            // units.
            canvasRect = Engine::UI::RectOf(canvas->RootCanvas().Owner());
        }
    }
    return rect && canvasRect;
}

glm::vec3 UIDraggable::CanvasPosition() {
    if (!Prepare()) {
        // Without a canvas this falls back to the world position, and SetCanvasPosition does the
        // same, so a value read from one can be passed to the other.
        return Owner().Position();
    }
    return canvasRect->Owner().InverseTransformPoint(Owner().Position());
}

void UIDraggable::SetCanvasPosition(const glm::vec3& position) {
    if (!Prepare()) {
        Owner().SetPosition(position);
        return;
    }
    Owner().SetPosition(canvasRect->Owner().TransformPoint(position));
}

bool UIDraggable::ToCanvas(glm::vec2 screenPoint, glm::vec2& out) const {
    const auto* canvas = canvasRect ? canvasRect->Owner().GetComponent<Engine::UI::Canvas>() : nullptr;
    if (canvas == nullptr || canvas->renderMode != Engine::UI::RenderMode::ScreenSpaceOverlay) {
        return false;
    }
    const glm::vec4 world = glm::inverse(canvas->WorldToScreen()) * glm::vec4(screenPoint, 0.0f, 1.0f);
    out = glm::vec2(canvasRect->Owner().InverseTransformPoint(glm::vec3(world)));
    return true;
}

void UIDraggable::OnBeginDrag(Engine::UI::PointerEventData& data) {
    Owner().SetAsLastSibling();
    glm::vec2 press;
    if (Prepare() && ToCanvas(data.pressPosition, press)) {
        // Pressed at (120, 40) with the pivot at (100, 50), the offset is (20, -10); a pointer at
        // (200, 40) then puts the pivot at (180, 50), so the element does not jump to the pointer.
        dragOffset = press - glm::vec2(CanvasPosition());
    }
}

void UIDraggable::OnDrag(Engine::UI::PointerEventData& data) {
    if (!Prepare()) {
        return;
    }
    glm::vec2 point;
    if (!ToCanvas(data.position, point)) {
        return;
    }
    const float z = CanvasPosition().z;
    const glm::vec2 moved = point - dragOffset;
    // This free move must come before the flags are updated, because they are read from the
    // element's current corners.
    SetCanvasPosition(glm::vec3(moved, z));
    UpdateEdgeFlags();
    // Sizes in canvas units (the element may be scaled inside its canvas).
    const glm::vec3 scale = Owner().LossyScale() / canvasRect->Owner().LossyScale();
    const glm::vec2 own = rect->Size() * glm::vec2(scale);
    const glm::vec2 area = canvasRect->Size();
    const glm::vec2 pivot = rect->pivot;
    float x = moved.x;
    if (beyondRight) {
        // Positions count from the canvas centre. With a canvas 1000 wide, an element 200 wide and
        // pivot.x 0.25, the right limit is 500 - 150 = 350 and the left one 50 - 500 = -450.
        x = area.x / 2 - own.x * (1 - pivot.x);
    } else if (beyondLeft) {
        x = own.x * pivot.x - area.x / 2;
    }
    float y = moved.y;
    if (beyondTop) {
        y = area.y / 2 - own.y * (1 - pivot.y);
    } else if (beyondBottom) {
        y = own.y * pivot.y - area.y / 2;
    }
    SetCanvasPosition(glm::vec3(x, y, z));
}

void UIDraggable::UpdateEdgeFlags() {
    // Corners: 0 bottom-left, 2 top-right, in world space (y up).
    const auto own = rect->WorldCorners();
    const auto area = canvasRect->WorldCorners();
    // Clearing a flag ends that axis's check for this event.
    if (own[2].x > area[2].x) {
        beyondRight = true;
    } else if (beyondRight) {
        beyondRight = false;
    } else if (own[0].x < area[0].x) {
        beyondLeft = true;
    } else if (beyondLeft) {
        beyondLeft = false;
    }
    // The vertical axis is judged apart from the horizontal one, so an element dragged into a
    // corner is pinned on both.
    if (own[2].y > area[2].y) {
        beyondTop = true;
    } else if (beyondTop) {
        beyondTop = false;
    } else if (own[0].y < area[0].y) {
        beyondBottom = true;
    } else if (beyondBottom) {
        beyondBottom = false;
    }
}

}  // namespace Utilities::UI
