#pragma once

#include "engine/ui/layout_group.h"

namespace Engine::UI {

// Children in a row (HorizontalLayoutGroup) or a column from the top (VerticalLayoutGroup), `spacing`
// apart inside the padding. With childControl the group sets the child's size on that axis (its preferred
// size, plus an equal share of the room left when childForceExpand is on); without it the child keeps its
// size and sits in its slot by the child alignment.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    glm::vec2 PreferredSize() const override;
    void Deserialize(const nlohmann::json& fields) override;

protected:
    explicit LinearLayoutGroup(int mainAxis, const char* controlName) : axis(mainAxis), name(controlName) {}

private:
    int axis;
    const char* name;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0, "HorizontalLayoutGroup") {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1, "VerticalLayoutGroup") {}
};

}  // namespace Engine::UI
