#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace Engine::UI {

class RectTransform;

// Base of the groups that place their children. The UI pass calls SetLayout on every active group, parents
// before children, each frame before drawing and before the pointer is routed. Children are the active
// direct children with a rectangle, minus those whose LayoutElement ignores layout.
class LayoutGroup : public Component {
public:
    // Whole canvas units, as authored.
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    // The size the group needs for its children (used by ContentSizeFitter).
    virtual glm::vec2 PreferredSize() const = 0;

    std::vector<RectTransform*> LayoutChildren() const;
    // A child's wanted size: its LayoutElement's preferred size where set, else its current size.
    static glm::vec2 PreferredSizeOf(const RectTransform& child);

protected:
    // "padding": {"left","right","top","bottom"} and "childAlignment" (TextAnchor names).
    void ReadCommon(const nlohmann::json& fields, const char* control);
    // Alignment fraction along an axis (0 = x: left 0, centre 0.5, right 1; 1 = y: top 0 .. bottom 1).
    float AlignmentFraction(int axis) const;
};

// Per-child layout wishes.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    // Negative: not set.
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;

    // fields: "ignoreLayout", "preferredWidth", "preferredHeight"
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace Engine::UI
