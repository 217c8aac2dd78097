/*
 * Turns anchors, pivot and size into a rectangle and the owner's local position. Sizes are
 * computed on demand up the parent chain, while positions are stored as an offset from the anchor
 * reference and written out by Apply. Other code may move the object directly, so Absorb compares
 * the local position with the last one written and folds any difference back into the offset.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

RectTransform* RectOf(const Object& object) {
    return object.GetComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    Object* parent = Owner().Parent();
    return parent != nullptr ? RectOf(*parent) : nullptr;
}

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->Size() : glm::vec2(0.0f);
}

// With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 220.
// Without a parent rectangle, sizeDelta is the size.
glm::vec2 RectTransform::Size() const {
    return ParentSize() * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const glm::vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point in the parent's space that the offset is measured from: the pivot's place within the
// anchor box.
glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 parentSize = parent->Size();
    const glm::vec2 parentMin = -parent->pivot * parentSize;
    const glm::vec2 boxMin = parentMin + anchorMin * parentSize;
    const glm::vec2 boxMax = parentMin + anchorMax * parentSize;
    return boxMin + (boxMax - boxMin) * pivot;
}

void RectTransform::Absorb() const {
    const glm::vec3& local = Owner().localPosition;
    if (!applied) {
        return;  // nothing written yet: the anchored position is still the authored one
    }
    if (local != written) {
        // Uses the reference from the last write, as the parent may have changed since. With
        // reference 50 and offset 10, 60 was written; a move to 75 makes the offset 25.
        anchored = glm::vec3(glm::vec2(local) - writtenReference, local.z);
        written = local;
    }
}

glm::vec3 RectTransform::AnchoredPosition3D() const {
    Absorb();
    return anchored;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(AnchoredPosition3D());
}

void RectTransform::SetAnchoredPosition3D(const glm::vec3& value) {
    anchored = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& value) {
    // Picks up an outside change of z before it is carried over, and keeps Apply from replacing
    // the new value with an outside move.
    Absorb();
    anchored = glm::vec3(value, anchored.z);
    Apply();
}

void RectTransform::Apply() {
    Absorb();
    const glm::vec2 reference = AnchorReference();
    glm::vec3& local = Owner().localPosition;
    local = glm::vec3(reference + glm::vec2(anchored), anchored.z);
    written = local;
    writtenReference = reference;
    applied = true;
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const Rect r = LocalRect();
    const glm::mat4 m = Owner().LocalToWorldMatrix();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    // Bottom left, top left, top right, bottom right, as y points up.
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

void RectTransform::PlaceFromTopLeft(float left, float top, float width, float height) {
    Absorb();
    anchorMin = anchorMax = glm::vec2(0.0f, 1.0f);
    sizeDelta = {width, height};
    // Measured from the parent's top-left corner. Left 10, top 20, size 100 x 40 and a centred
    // pivot give (60, -40).
    anchored = glm::vec3(left + pivot.x * width, -(top + (1.0f - pivot.y) * height), anchored.z);
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const int a = std::clamp(axis, 0, 1);
    // Solves Size for sizeDelta: 300 wanted in a stretched 400 parent gives -100. The position
    // needs no Apply, since the reference does not depend on this size.
    sizeDelta[a] = size - ParentSize()[a] * (anchorMax[a] - anchorMin[a]);
}

void RectTransform::Deserialize(const nlohmann::json& fields) {
    Fields::Read(fields, "RectTransform", "anchorMin", anchorMin);
    Fields::Read(fields, "RectTransform", "anchorMax", anchorMax);
    Fields::Read(fields, "RectTransform", "pivot", pivot);
    Fields::Read(fields, "RectTransform", "sizeDelta", sizeDelta);
    glm::vec3 position = anchored;
    position.z = Owner().localPosition.z;
    Fields::Read(fields, "RectTransform", "anchoredPosition", position);
    anchored = position;
    // Keeps Absorb from overwriting the offset just read until Apply, called from Awake, writes it
    // out.
    applied = false;
}

void RectTransform::Awake() {
    Apply();
}

}  // namespace Engine::UI
