/*
 * Checks how a grid derives its row and column counts, its cell size and its children's positions.
 * Each test builds a container with the Grid helper, sets the grid's fields and calls
 * CalculateLayoutInputHorizontal directly, so no frames need to run. Results are read back from
 * the same grid fields that serve as input, and from the children's rects.
 */
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_fixture.h"
#include "framework/ui/ui_grid_base.h"

namespace {

using Utilities::UI::FitType;
using Utilities::UI::UIGrid;

class UIGridTest : public UIFixture {
protected:
    // A 300 x 200 container with n children and a grid of this kind.
    UIGrid& Grid(int n, FitType fit) {
        Engine::Object& container = Engine::Object::Create("Grid");
        auto& rect = container.AddComponent<Engine::UI::RectTransform>();
        rect.sizeDelta = {300.0f, 200.0f};
        auto& grid = container.AddComponent<UIGrid>();
        grid.fitType = fit;
        for (int i = 0; i < n; ++i) {
            // Cells are parented in order, so child i is cell i and its row and column follow from
            // the index.
            Engine::Object::Create("Cell" + std::to_string(i), &container)
                .AddComponent<Engine::UI::RectTransform>();
        }
        return grid;
    }
};

TEST_F(UIGridTest, RowsAndColumnsFollowTheFitType) {
    struct Case {
        FitType fit;
        int rows, columns;  // given
        int wantRows, wantColumns;
    };
    // With 5 children, Uniform rounds the square root 2.24 up to 3 for both counts. Two fixed
    // columns need 5 / 2 rounded up, so 3 rows; fixed rows mirror that. Width and Height start
    // from 3 columns or 3 rows and shrink the other count to 2.
    for (const Case c : {Case{FitType::Uniform, 0, 0, 3, 3}, Case{FitType::FixedColumns, 0, 2, 3, 2},
                         Case{FitType::FixedRows, 2, 0, 2, 3}, Case{FitType::Width, 0, 0, 2, 3},
                         Case{FitType::Height, 0, 0, 3, 2}}) {
        // A new grid for each case, because the calculation writes rows and columns back and would
        // feed one case's result into the next.
        auto& grid = Grid(5, c.fit);
        grid.rows = c.rows;
        grid.columns = c.columns;
        grid.CalculateLayoutInputHorizontal();
        EXPECT_EQ(grid.rows, c.wantRows) << static_cast<int>(c.fit);
        EXPECT_EQ(grid.columns, c.wantColumns) << static_cast<int>(c.fit);
    }
}

TEST_F(UIGridTest, CellsStretchToTheContainerInsideThePadding) {
    auto& grid = Grid(5, FitType::FixedColumns);
    grid.columns = 2;
    grid.fitX = true;
    grid.fitY = true;
    grid.spacing = {10.0f, 20.0f};
    grid.paddingLeft = 10;
    grid.paddingRight = 20;
    grid.paddingTop = 5;
    grid.paddingBottom = 15;
    grid.CalculateLayoutInputHorizontal();
    // width: 300/2 - 10/2 - 10/2 - 20/2 = 130; height: 200/3 - (20/3)*2 - 5/3 - 15/3 = 46.67
    EXPECT_FLOAT_EQ(grid.cellSize.x, 130.0f);
    EXPECT_NEAR(grid.cellSize.y, 46.667f, 1e-3f);
    // Child 3 sits in column 1, row 1: x = 10 + 130 + 10, y from the top = 20 + 46.67 + 5.
    auto* cell = Engine::UI::RectOf(*grid.Owner().GetChild(3));
    ASSERT_NE(cell, nullptr);
    const auto position = cell->AnchoredPosition();
    // The anchored position is that of the pivot, so the pivot's share of the width is taken off
    // to get the left edge. With a centred pivot, 215 - 65 = 150.
    EXPECT_NEAR(position.x - cell->pivot.x * 130.0f, 150.0f, 1e-3f);
    // Up is positive here, so y is negated to measure downwards, and the part of the cell above
    // the pivot is taken off to reach its top edge.
    EXPECT_NEAR(-position.y - (1.0f - cell->pivot.y) * grid.cellSize.y, 71.667f, 1e-3f);
    EXPECT_NEAR(cell->Size().x, 130.0f, 1e-3f);

    // Without fitting, the authored cell size is used.
    auto& fixed = Grid(3, FitType::FixedRows);
    // One row for three children gives three columns; the fit flags keep their defaults.
    fixed.rows = 1;
    fixed.cellSize = {40.0f, 30.0f};
    fixed.CalculateLayoutInputHorizontal();
    EXPECT_EQ(fixed.columns, 3);
    EXPECT_FLOAT_EQ(fixed.cellSize.x, 40.0f);
    EXPECT_NEAR(Engine::UI::RectOf(*fixed.Owner().GetChild(2))->Size().y, 30.0f, 1e-3f);
}

TEST_F(UIGridTest, ZeroColumnsInAFixedModeIsRefused) {
    auto& grid = Grid(4, FitType::FixedColumns);
    grid.columns = 0;
    grid.CalculateLayoutInputHorizontal();
    // The second call meets the same bad value, and the count of one below shows that the warning
    // is not repeated for each layout pass.
    grid.CalculateLayoutInputHorizontal();
    EXPECT_EQ(Logged(Engine::LogLevel::Warning, "needs at least one column").size(), 1u);
}

}  // namespace
