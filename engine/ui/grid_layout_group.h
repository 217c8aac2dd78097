#pragma once

#include "engine/ui/layout_group.h"

namespace Engine::UI {

// Children in cells of cellSize, `spacing` apart, filled row by row (or column by column) from the top
// left. The number of columns is fixed (FixedColumnCount), follows from a fixed number of rows
// (FixedRowCount), or is as many as fit the width (Flexible). The block of cells sits inside the padding by
// the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // At least 1.
    int constraintCount = 2;

    // Columns and rows used for n children in the current rectangle.
    glm::ivec2 CellCounts(int childCount) const;

    void SetLayout() override;
    glm::vec2 PreferredSize() const override;
    // fields: common padding and alignment, "cellSize", "spacing", "startAxis", "constraint"
    // ("Flexible"/"FixedColumnCount"/"FixedRowCount"), "constraintCount"
    void Deserialize(const nlohmann::json& fields) override;
};

}  // namespace Engine::UI
