/*
 * Arranges child rectangles in equal cells. CellCounts decides columns and rows from the
 * constraint, SetLayout turns each child's index into a cell and places it, and PreferredSize
 * reports the space those counts need. Both share CellCounts, so a change to the counting rules
 * affects placement and measured size together.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

namespace {

int CeilDiv(int a, int b) {
    // Rounds up for a non-negative a: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. A divisor
    // of 0 or less gives 0.
    return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

glm::ivec2 GridLayoutGroup::CellCounts(int n) const {
    // The field is public and can be set in code without the check in Deserialize, so a count
    // below 1 is raised here before it is used as a divisor.
    const int count = std::max(1, constraintCount);
    const RectTransform* own = RectOf(Owner());
    const glm::vec2 size = own != nullptr ? own->Size() : glm::vec2(0.0f);
    int columns = 1;
    int rows = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = count;
            rows = std::max(1, CeilDiv(n, columns));
            break;
        case Constraint::FixedRowCount:
            rows = count;
            columns = std::max(1, CeilDiv(n, rows));
            break;
        case Constraint::Flexible: {
            const float width = size.x - static_cast<float>(paddingLeft + paddingRight);
            const float height = size.y - static_cast<float>(paddingTop + paddingBottom);
            auto fit = [](float room, float cell, float gap) {
                // One gap is added to the room because k cells have only k - 1 gaps: 320 wide with
                // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float rounding
                // from dropping the last cell that fits exactly. A step of 0 or less would break
                // the division, so it counts as one cell.
                return cell + gap <= 0.0f
                           ? 1
                           : std::max(1, static_cast<int>((room + gap + 0.001f) / (cell + gap)));
            };
            if (startAxis == Axis::Horizontal) {
                // Never more columns than children, though at least one even when there are none.
                columns = std::clamp(fit(width, cellSize.x, spacing.x), 1, std::max(1, n));
                rows = std::max(1, CeilDiv(n, columns));
            } else {
                rows = std::clamp(fit(height, cellSize.y, spacing.y), 1, std::max(1, n));
                columns = std::max(1, CeilDiv(n, rows));
            }
            break;
        }
    }
    return {columns, rows};
}

void GridLayoutGroup::SetLayout() {
    const RectTransform* own = RectOf(Owner());
    if (own == nullptr) {
        return;
    }
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) {
        return;
    }
    const glm::ivec2 counts = CellCounts(n);
    // The cells actually used: a short last row or column does not widen the block.
    const int usedColumns = startAxis == Axis::Horizontal ? std::min(counts.x, n) : CeilDiv(n, counts.y);
    const int usedRows = startAxis == Axis::Horizontal ? CeilDiv(n, counts.x) : std::min(counts.y, n);
    const glm::vec2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                             usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const glm::vec2 size = own->Size();
    const glm::vec2 room{size.x - static_cast<float>(paddingLeft + paddingRight),
                         size.y - static_cast<float>(paddingTop + paddingBottom)};
    // The unused room is shared out by the alignment: 400 of room for a 320 block at fraction 0.5
    // moves it 40 past the padding. If the block is larger than the room, the difference is
    // negative and it extends past both sides when centred.
    const glm::vec2 origin{static_cast<float>(paddingLeft) + (room.x - required.x) * AlignmentFraction(0),
                           static_cast<float>(paddingTop) + (room.y - required.y) * AlignmentFraction(1)};
    for (int i = 0; i < n; ++i) {
        // With three columns filled by rows, child 5 goes to column 2, row 1. Filled by columns
        // with three rows, it goes to column 1, row 2.
        const int column = startAxis == Axis::Horizontal ? i % counts.x : i / counts.y;
        const int row = startAxis == Axis::Horizontal ? i / counts.x : i % counts.y;
        children[static_cast<std::size_t>(i)]->PlaceFromTopLeft(
            origin.x + (cellSize.x + spacing.x) * static_cast<float>(column),
            origin.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.x, cellSize.y);
    }
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    // A flexible grid is counted from its current rectangle, so the result can change when that is
    // resized.
    const glm::ivec2 counts = CellCounts(n);
    // CellCounts returns at least 1 by 1, so an empty grid is set to zero here and asks for its
    // padding alone.
    const int columns = n == 0 ? 0 : counts.x;
    const int rows = n == 0 ? 0 : counts.y;
    return {static_cast<float>(paddingLeft + paddingRight) + columns * cellSize.x +
                std::max(0, columns - 1) * spacing.x,
            static_cast<float>(paddingTop + paddingBottom) + rows * cellSize.y +
                std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Deserialize(const nlohmann::json& fields) {
    ReadCommon(fields, "GridLayoutGroup");
    Fields::Read(fields, "GridLayoutGroup", "cellSize", cellSize);
    Fields::Read(fields, "GridLayoutGroup", "spacing", spacing);
    Fields::ReadEnum(fields, "GridLayoutGroup", "startAxis", startAxis,
                     {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    Fields::ReadEnum(fields, "GridLayoutGroup", "constraint", constraint,
                     {{"Flexible", Constraint::Flexible},
                      {"FixedColumnCount", Constraint::FixedColumnCount},
                      {"FixedRowCount", Constraint::FixedRowCount}});
    Fields::Read(fields, "GridLayoutGroup", "constraintCount", constraintCount);
    if (constraintCount < 1) {
        Logger::Warning("GridLayoutGroup on \"" + Owner().name +
                        "\": constraintCount must be at least 1, got " + std::to_string(constraintCount) +
                        "; using 1");
        constraintCount = 1;
    }
}

}  // namespace Engine::UI
