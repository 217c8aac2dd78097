/*
 * Lays children out one after another along a main axis, with one body of code for rows and
 * columns: axis indexes the vectors (0 for x, 1 for y) and 1 - axis is the cross direction.
 * PreferredSize adds up what the children want, while SetLayout divides the size the group
 * actually has.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

// Sums along the main axis and takes the largest across it. A row of 100 x 20 and 50 x 40 with
// spacing 10 and no padding needs 160 x 40.
glm::vec2 LinearLayoutGroup::PreferredSize() const {
    const auto children = LayoutChildren();
    glm::vec2 size{0.0f};
    for (const RectTransform* child : children) {
        const glm::vec2 wanted = PreferredSizeOf(*child);
        size[axis] += wanted[axis];
        size[1 - axis] = std::max(size[1 - axis], wanted[1 - axis]);
    }
    // With no children, the unsigned size() - 1 would wrap to a huge count.
    if (!children.empty()) {
        size[axis] += spacing * static_cast<float>(children.size() - 1);
    }
    size.x += static_cast<float>(paddingLeft + paddingRight);
    size.y += static_cast<float>(paddingTop + paddingBottom);
    return size;
}

void LinearLayoutGroup::SetLayout() {
    const RectTransform* own = RectOf(Owner());
    if (own == nullptr) {
        return;
    }
    const auto children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    const glm::vec2 size = own->Size();
    const glm::vec2 start{static_cast<float>(paddingLeft), static_cast<float>(paddingTop)};
    const glm::vec2 inner{size.x - static_cast<float>(paddingLeft + paddingRight),
                          size.y - static_cast<float>(paddingTop + paddingBottom)};
    const int cross = 1 - axis;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const auto n = static_cast<float>(children.size());

    std::vector<glm::vec2> wanted;
    wanted.reserve(children.size());
    float total = spacing * (n - 1.0f);
    for (const RectTransform* child : children) {
        wanted.push_back(PreferredSizeOf(*child));
        total += wanted.back()[axis];
    }
    // Negative when the children do not fit; they then start at the padding and run past the far
    // end. With 300 inside and a total of 160, room is 140, so two expanding children get 70 each.
    const float room = inner[axis] - total;
    const float share = expand[axis] && room > 0.0f ? room / n : 0.0f;
    // Slots that do not fill the space sit by the alignment.
    float cursor = start[axis] + (share > 0.0f ? 0.0f : std::max(room, 0.0f) * AlignmentFraction(axis));

    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const glm::vec2 current = child.Size();
        const float slot = wanted[i][axis] + share;
        glm::vec2 childSize;
        // An uncontrolled child keeps its size, but its slot still grows by the share. A child 40
        // wide in a slot of 170, centred, starts 65 into it.
        childSize[axis] = control[axis] ? slot : current[axis];
        childSize[cross] =
            control[cross] ? (expand[cross] ? inner[cross] : wanted[i][cross]) : current[cross];
        glm::vec2 at;
        at[axis] = cursor + (slot - childSize[axis]) * AlignmentFraction(axis);
        at[cross] = start[cross] + (inner[cross] - childSize[cross]) * AlignmentFraction(cross);
        // Positions here run down from the top left; the call converts them to the child's anchors
        // and pivot.
        child.PlaceFromTopLeft(at.x, at.y, childSize.x, childSize.y);
        cursor += slot + spacing;
    }
}

void LinearLayoutGroup::Deserialize(const nlohmann::json& fields) {
    // name is set by the derived class, so rows and columns report under their own names.
    ReadCommon(fields, name);
    Fields::Read(fields, name, "spacing", spacing);
    Fields::Read(fields, name, "childControlWidth", childControlWidth);
    Fields::Read(fields, name, "childControlHeight", childControlHeight);
    Fields::Read(fields, name, "childForceExpandWidth", childForceExpandWidth);
    Fields::Read(fields, name, "childForceExpandHeight", childForceExpandHeight);
}

}  // namespace Engine::UI
