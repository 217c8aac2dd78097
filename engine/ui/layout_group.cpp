/*
 * Supplies what concrete layout groups share: choosing the children to place, finding their wanted
 * sizes, and reading padding and alignment. A group's sizing and placing both start from
 * LayoutChildren, so they work on the same set in the same order.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

// Keeps the order of the object's children, which becomes the order of placement.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Object* child : Owner().Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) {
            continue;
        }
        RectTransform* rect = RectOf(*child);
        if (rect == nullptr) {
            continue;
        }
        if (const auto* element = child->GetComponent<LayoutElement>(); element && element->ignoreLayout) {
            continue;
        }
        out.push_back(rect);
    }
    return out;
}

// Each axis is decided separately, and 0 counts as set. A child of 80 x 30 with preferredWidth 120
// and preferredHeight -1 wants 120 x 30.
glm::vec2 LayoutGroup::PreferredSizeOf(const RectTransform& child) {
    glm::vec2 size = child.Size();
    if (const auto* element = child.Owner().GetComponent<LayoutElement>()) {
        if (element->preferredWidth >= 0.0f) {
            size.x = element->preferredWidth;
        }
        if (element->preferredHeight >= 0.0f) {
            size.y = element->preferredHeight;
        }
    }
    return size;
}

void LayoutGroup::ReadCommon(const nlohmann::json& fields, const char* control) {
    if (auto it = fields.find("padding"); it != fields.end()) {
        if (it->is_object()) {
            Fields::Read(*it, control, "left", paddingLeft);
            Fields::Read(*it, control, "right", paddingRight);
            Fields::Read(*it, control, "top", paddingTop);
            Fields::Read(*it, control, "bottom", paddingBottom);
        } else {
            Fields::Warn(control, "padding", "{\"left\", \"right\", \"top\", \"bottom\"}", *it);
        }
    }
    ReadTextAnchor(fields, control, "childAlignment", childAlignment);
}

// Relies on TextAnchor running row by row, three to a row, from the upper left. Value 5 gives 5 %
// 3 = 2, so x is 1.0 (right), and 5 / 3 = 1, so y is 0.5 (middle).
float LayoutGroup::AlignmentFraction(int axis) const {
    const int index = static_cast<int>(childAlignment);
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

void LayoutElement::Deserialize(const nlohmann::json& fields) {
    Fields::Read(fields, "LayoutElement", "ignoreLayout", ignoreLayout);
    Fields::Read(fields, "LayoutElement", "preferredWidth", preferredWidth);
    Fields::Read(fields, "LayoutElement", "preferredHeight", preferredHeight);
}

}  // namespace Engine::UI
