/*
 * Lays out children in a grid, row by row from the top left. One pass settles the row and column
 * counts from the fit type and the number of children, then the cell size, then places each child.
 * The results are written back to the public fields, so rows, columns and cellSize hold the last
 * computed values as well as the template's settings. Counts that cannot work end the pass before
 * anything is placed.
 */
#include "framework/ui/ui_grid_base.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"

namespace Utilities::UI {

namespace {

// Division rounded up, for a not negative and b above zero: 7 children in 3 columns give (7 + 3 -
// 1) / 3 = 3 rows. Callers check b first.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

void UIGridBase::CalculateLayoutInputHorizontal() {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    // These three types overwrite the template's counts and fit flags. The side is the smallest
    // square that holds all children: 5 gives ceil(2.24) = 3. Uniform keeps 3 by 3, Width then
    // trims the rows to 2, and Height trims the columns to 2.
    if (fitType == FitType::Uniform || fitType == FitType::Width || fitType == FitType::Height) {
        fitX = true;
        fitY = true;
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        rows = side;
        columns = side;
    }
    if (n > 0 && (fitType == FitType::Width || fitType == FitType::FixedColumns)) {
        if (columns <= 0) {
            // Layout can run many times, so the flag limits this to one warning per grid. The row
            // check below shares it.
            if (!warnedInvalid) {
                Engine::Logger::Warning(Owner().name + ": UIGrid needs at least one column");
                warnedInvalid = true;
            }
            return;
        }
        rows = CeilDiv(n, columns);
    }
    if (n > 0 && (fitType == FitType::Height || fitType == FitType::FixedRows)) {
        if (rows <= 0) {
            if (!warnedInvalid) {
                Engine::Logger::Warning(Owner().name + ": UIGrid needs at least one row");
                warnedInvalid = true;
            }
            return;
        }
        columns = CeilDiv(n, rows);
    }
    // Guards the divisions below; an empty grid also leaves here, with cellSize untouched.
    if (n == 0 || rows <= 0 || columns <= 0) {
        return;
    }
    const auto* rect = Engine::UI::RectOf(Owner());
    const glm::vec2 size = rect ? rect->Size() : glm::vec2(0.0f);
    const float cols = static_cast<float>(columns);
    const float rowCount = static_cast<float>(rows);
    // The width left after gaps and padding, shared among the columns. With width 340, 3 columns,
    // spacing 10 and padding 10 on both sides it is (340 - 20 - 20) / 3 = 100. Without fitX the
    // set cellSize.x is used.
    const float cellWidth = fitX ? size.x / cols - (spacing.x / cols) * (cols - 1.0f) -
                                       static_cast<float>(paddingLeft) / cols -
                                       static_cast<float>(paddingRight) / cols
                                 : cellSize.x;
    const float cellHeight = fitY ? size.y / rowCount - (spacing.y / rowCount) * (rowCount - 1.0f) -
                                        static_cast<float>(paddingTop) / rowCount -
                                        static_cast<float>(paddingBottom) / rowCount
                                  : cellSize.y;
    cellSize = {cellWidth, cellHeight};
    for (int i = 0; i < n; ++i) {
        // Filling goes along the row for every fit type, FixedRows included. With 3 columns, child
        // 4 lands in column 1 of row 1.
        const int column = i % columns;
        const int row = i / columns;
        // In the example above the columns start at 10, 120 and 230, and the last ends at 330,
        // leaving the right padding of 10.
        const float x = spacing.x * static_cast<float>(column) + cellWidth * static_cast<float>(column) +
                        static_cast<float>(paddingLeft);
        const float y = spacing.y * static_cast<float>(row) + cellHeight * static_cast<float>(row) +
                        static_cast<float>(paddingTop);
        children[static_cast<std::size_t>(i)]->PlaceFromTopLeft(x, y, cellWidth, cellHeight);
    }
}

glm::vec2 UIGridBase::PreferredSize() const {
    const auto* rect = Engine::UI::RectOf(Owner());
    // Reports the size the grid has now, not one worked out from its cells.
    return rect ? rect->Size() : glm::vec2(0.0f);
}

void UIGridBase::Deserialize(const nlohmann::json& fields) {
    ReadCommon(fields, "UIGrid");
    Engine::UI::Fields::ReadEnum(fields, "UIGrid", "fitType", fitType,
                                 {{"Uniform", FitType::Uniform},
                                  {"Width", FitType::Width},
                                  {"Height", FitType::Height},
                                  {"FixedRows", FitType::FixedRows},
                                  {"FixedColumns", FitType::FixedColumns}});
    // The template's rows count only for FixedRows and its columns only for FixedColumns; the
    // layout pass replaces the others once there are children.
    Engine::UI::Fields::Read(fields, "UIGrid", "rows", rows);
    Engine::UI::Fields::Read(fields, "UIGrid", "columns", columns);
    Engine::UI::Fields::Read(fields, "UIGrid", "cellSize", cellSize);
    Engine::UI::Fields::Read(fields, "UIGrid", "spacing", spacing);
    Engine::UI::Fields::Read(fields, "UIGrid", "fitX", fitX);
    Engine::UI::Fields::Read(fields, "UIGrid", "fitY", fitY);
}

}  // namespace Utilities::UI
