#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/render/canvas_2d.h"

namespace Engine::UI {

// The rectangle of a UI object inside its parent's rectangle. Units are canvas units with y pointing up
// and (0, 0) at the parent's bottom-left for anchors. The anchors (fractions of the parent rectangle)
// give a reference box; sizeDelta is added to the box's size and anchoredPosition moves the pivot away
// from the anchors' reference point (the point of the box at `pivot`).
//
// The object's localPosition carries the result (its origin is the pivot), so the object's transform
// (moves, scales, rotations and their tweens) is the UI's transform too. When something moves the
// object directly, the next read of the anchored position takes the move in; a parent that changes size
// moves the child with its anchors at the next layout pass.
class RectTransform : public Component {
public:
    // layout settings
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};

    // Pivot position from the anchors' reference point; z is the object's local z.
    glm::vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const glm::vec3& value);
    glm::vec2 AnchoredPosition() const;
    // Keeps z.
    void SetAnchoredPosition(const glm::vec2& value);

    // The rectangle's size (the parent's size times the anchors' span, plus sizeDelta).
    glm::vec2 Size() const;
    // The rectangle in its own space (origin at the pivot, y up).
    Rect LocalRect() const;
    // The size of what this rectangle is laid out in: the parent rectangle, or nothing for a root.
    glm::vec2 ParentSize() const;
    RectTransform* ParentRect() const;

    // Writes the anchored position into the object's local position for the parent's current size.
    void Apply();

    // Corners in world space (bottom-left, top-left, top-right, bottom-right), as the transform places them.
    std::array<glm::vec3, 4> WorldCorners() const;

    // Places the rectangle by its distance from the parent's left and top edges, with anchors and pivot at
    // the top-left (what layout groups do with their children).
    void PlaceFromTopLeft(float left, float top, float width, float height);
    // Changes the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // fields: "anchorMin", "anchorMax", "pivot" [x,y], "anchoredPosition" [x,y] or [x,y,z], "sizeDelta" [w,h]
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;

private:
    // The anchors' reference point in the parent's space (relative to the parent's pivot).
    glm::vec2 AnchorReference() const;
    void Absorb() const;

    mutable glm::vec3 anchored{0.0f};
    mutable glm::vec3 written{0.0f};
    mutable glm::vec2 writtenReference{0.0f};
    mutable bool applied = false;
};

// The RectTransform of an object, or nullptr.
RectTransform* RectOf(const Object& object);

}  // namespace Engine::UI
