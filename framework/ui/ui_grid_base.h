#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/layout_group.h"

namespace Utilities::UI {

enum class FitType { Uniform = 0, Width = 1, Height = 2, FixedRows = 3, FixedColumns = 4 };

// Places the children of a container in rows and columns: a square grid that fits the container
// (Uniform), as many rows or columns as a fixed count of the other needs, with cells that stretch to the
// container's width and height when fitX and fitY are set.
class UIGridBase : public Engine::UI::LayoutGroup {
public:
    FitType fitType = FitType::Uniform;
    int rows = 0;
    int columns = 0;
    glm::vec2 cellSize{0.0f};
    glm::vec2 spacing{0.0f};
    bool fitX = false;
    bool fitY = false;

    // Works out rows, columns and the cell size for the current children and places them.
    void CalculateLayoutInputHorizontal();

    void SetLayout() override { CalculateLayoutInputHorizontal(); }
    glm::vec2 PreferredSize() const override;
    // fields: common padding, "fitType", "rows", "columns", "cellSize", "spacing", "fitX", "fitY"
    void Deserialize(const nlohmann::json& fields) override;

private:
    bool warnedInvalid = false;
};

class UIGrid : public UIGridBase {};

}  // namespace Utilities::UI
