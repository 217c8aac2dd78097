/*
 * Builds small object trees on the fixture's canvas, lets UISystem::UpdateLayout place them and
 * compares the rectangles in window pixels. The first tests cover anchors, pivots, scale and the
 * canvas's own scaling; the later ones add a layout group or a size fitter to a parent box.
 * Positions are set with y up while ScreenRect answers with y down. It is read only after an
 * UpdateLayout that follows the last change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/linear_layout_group.h"
#include "ui_fixture.h"

namespace Engine::UI {
namespace {

using Testing::ExpectRect;
using Testing::UITest;

class LayoutTest : public UITest {};

// Size is the anchor span plus sizeDelta, and the pivot point sits at its own fraction of that
// span, moved by the position. In the raised case the width is 1000 - 100 = 900 and the centre is
// 250 + 100 = 350 above the bottom; the top is then at 380, which is 500 - 380 = 120 from the top
// of the window.
TEST_F(LayoutTest, AnchorsPivotAndSizeGiveTheScreenRectangle) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;  // window pixels, y down, in a 1000 x 500 canvas
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 980, 460}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 100}, {10, 20, 200, 100}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {945, 445, 50, 50}},
        {"stretched across, raised",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 100},
         {-100, 60},
         {50, 120, 900, 60}},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {500, 150, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = Object::Create(c.name, canvasObject);
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeDelta = c.sizeDelta;
        rect.SetAnchoredPosition(c.position);
        UISystem::UpdateLayout();
        const auto screen = UISystem::ScreenRect(o);
        ASSERT_TRUE(screen.has_value());
        ExpectRect(*screen, c.expected);
    }
}

TEST_F(LayoutTest, ScaleGrowsAroundThePivotAndNestedRectanglesFollow) {
    Object& parent = Box("Parent", {450, 225, 100, 50});
    parent.GetComponent<RectTransform>()->pivot = glm::vec2(0.5f);
    // Placed again after the pivot is set, because the same anchored position means another
    // rectangle once the pivot differs.
    parent.GetComponent<RectTransform>()->PlaceFromTopLeft(450, 225, 100, 50);
    Object& child = Object::Create("Child", &parent);
    auto& childRect = child.AddComponent<RectTransform>();
    childRect.anchorMin = glm::vec2(0.0f);
    childRect.anchorMax = glm::vec2(1.0f);
    childRect.sizeDelta = glm::vec2(-10.0f);
    // Doubling about the centre (500, 250) gives 200 x 100 from (400, 200). The child is 100 - 10
    // by 50 - 10, so 90 x 40 becomes 180 x 80 and its margin of 5 units shows as 10 pixels.
    parent.localScale = glm::vec3(2.0f, 2.0f, 1.0f);
    UISystem::UpdateLayout();
    ExpectRect(*UISystem::ScreenRect(parent), {400, 200, 200, 100});
    ExpectRect(*UISystem::ScreenRect(child), {410, 210, 180, 80});
}

TEST_F(LayoutTest, DirectMovesAreTakenInAndAnchorsFollowTheParentsSize) {
    Object& o = Object::Create("Badge", canvasObject);
    auto& rect = o.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(1.0f);  // top-right corner
    rect.sizeDelta = {50, 50};
    rect.SetAnchoredPosition({-10, -10});
    UISystem::UpdateLayout();
    // This goes past RectTransform, yet AnchoredPosition has to show it before any new layout: -10
    // - 30 = -40.
    o.localPosition.x -= 30.0f;  // a tween moving the object
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-40.0f, -10.0f));
    // The offset of 40 is kept from the new right edge, so the badge ends at 760 and starts at
    // 710.
    UISystem::SetScreenSize({800.0f, 400.0f});
    UISystem::UpdateLayout();
    ExpectRect(*UISystem::ScreenRect(o), {800 - 40 - 50, 10, 50, 50});
}

TEST_F(LayoutTest, CanvasScalesItsReferenceSizeToTheScreen) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    canvas->scaleMode = ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080.0f, 1920.0f};
    // Match 0 follows the width ratio and 1 the height ratio. For 2160 x 1920 these are 2 and 1,
    // and halfway gives their geometric mean, sqrt(2), not the average 1.5.
    for (const Case c :
         {Case{{1080, 1920}, 0.5f, 1.0f}, Case{{540, 960}, 0.0f, 0.5f}, Case{{2160, 1920}, 0.0f, 2.0f},
          Case{{2160, 1920}, 1.0f, 1.0f}, Case{{2160, 1920}, 0.5f, std::sqrt(2.0f)}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFor(c.screen), c.scale, 1e-4f);
    }
    canvas->scaleMode = ScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(canvas->ScaleFor({123, 456}), 2.0f);

    // Laid out in reference units, drawn in pixels: a full-width bar on a half-size screen.
    canvas->scaleMode = ScaleMode::ScaleWithScreenSize;
    canvas->matchWidthOrHeight = 0.0f;
    // The scale is 540 / 1080 = 0.5, so the canvas still measures 1080 x 1920 units and the bar's
    // 200 units become 100 pixels.
    UISystem::SetScreenSize({540.0f, 960.0f});
    Object& bar = Box("Bar", {0, 0, 1080, 200});
    UISystem::UpdateLayout();
    EXPECT_EQ(canvasObject->GetComponent<RectTransform>()->Size(), glm::vec2(1080.0f, 1920.0f));
    ExpectRect(*UISystem::ScreenRect(bar), {0, 0, 540, 100});
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
    Object& column = Box("Column", {0, 0, 300, 400});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.paddingTop = 10;
    group.spacing = 5.0f;
    group.childAlignment = TextAnchor::UpperCenter;
    // With control and expansion off the rows keep their 100 x 50, which leaves space for the
    // alignment to act: x = (300 - 100) / 2 = 100.
    group.childControlWidth = group.childControlHeight = false;
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    std::vector<Object*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(&Box("Row" + std::to_string(i), {0, 0, 100, 50}, &column));
    }
    rows[1]->SetActive(false);  // inactive children take no place
    UISystem::UpdateLayout();
    ExpectRect(*UISystem::ScreenRect(*rows[0]), {100, 10, 100, 50});
    // Padding 10, first row 50 and one gap of 5 make 65; a place kept for the inactive row would
    // make it 120.
    ExpectRect(*UISystem::ScreenRect(*rows[2]), {100, 65, 100, 50});
}

TEST_F(LayoutTest, HorizontalGroupSharesTheWidthWhenItControlsAndExpands) {
    Object& row = Box("Row", {0, 0, 320, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.paddingLeft = group.paddingRight = 10;
    group.paddingTop = group.paddingBottom = 5;
    std::vector<Object*> cells;
    for (int i = 0; i < 3; ++i) {
        // The cells bring no size and the group's flags stay at their defaults, so the group alone
        // sets the width, (320 - 20) / 3 = 100, and the height, 100 - 10 = 90.
        cells.push_back(&Box("Cell" + std::to_string(i), {0, 0, 0, 0}, &row));
    }
    UISystem::UpdateLayout();
    for (int i = 0; i < 3; ++i) {
        ExpectRect(*UISystem::ScreenRect(*cells[i]), {10.0f + 100.0f * i, 5, 100, 90});
    }
}

TEST_F(LayoutTest, GridFillsRowsByItsConstraint) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        float width;
        glm::ivec2 cells;  // columns, rows
        Rect fifthChild;   // where child 4 lands
    };
    const Case cases[] = {
        {"two fixed columns",
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         500,
         {2, 3},
         {0, 220, 100, 100}},
        {"two fixed rows", GridLayoutGroup::Constraint::FixedRowCount, 2, 500, {3, 2}, {110, 110, 100, 100}},
        {"as many as fit", GridLayoutGroup::Constraint::Flexible, 0, 350, {3, 2}, {110, 110, 100, 100}},
    };
    // Five children in two columns need three rows, so child 4 opens row 2 at y = 2 * (100 + 10) =
    // 220. With three columns it is second in row 1, at (110, 110). The flexible grid gets three
    // columns from a width of 350, as 3 * 100 + 2 * 10 = 320 fits and a fourth would need 430.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& grid = Box(c.name, {0, 0, c.width, 400});
        auto& group = grid.AddComponent<GridLayoutGroup>();
        group.constraint = c.constraint;
        group.constraintCount = c.count;
        group.spacing = {10, 10};
        std::vector<Object*> children;
        for (int i = 0; i < 5; ++i) {
            // The group's default cell size replaces this 1 x 1, which is why 100 x 100 is
            // expected.
            children.push_back(&Box("Cell" + std::to_string(i), {0, 0, 1, 1}, &grid));
        }
        UISystem::UpdateLayout();
        EXPECT_EQ(group.CellCounts(5), c.cells);
        ExpectRect(*UISystem::ScreenRect(*children[4]), c.fifthChild);
        // The frame lets the destruction finish before the next case builds its grid.
        Destroy(&grid);
        Frame();
    }
}

TEST_F(LayoutTest, FittedContentGrowsWithItsRows) {
    Object& content = Box("Content", {0, 0, 300, 10});
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.paddingTop = group.paddingBottom = 4;
    group.spacing = 2.0f;
    group.childControlHeight = false;
    group.childForceExpandHeight = false;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) {
        Box("Row" + std::to_string(i), {0, 0, 300, 40}, &content);
    }
    UISystem::UpdateLayout();
    // Four rows have three gaps, so the fitter turns the starting height of 10 into 174.
    EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->Size().y, 4 + 4 * 40 + 3 * 2 + 4);
}

}  // namespace
}  // namespace Engine::UI
