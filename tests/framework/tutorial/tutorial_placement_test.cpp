/*
 * Checks a table of placements against three static functions of the tutorial modules: where the
 * module sits, which way its arrow turns and where it floats to.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/tutorial/tutorial_module_arrow.h"
#include "framework/tutorial/tutorial_module_base.h"

namespace {

using Utilities::Tutorial::PlacementType;
using Utilities::Tutorial::TutorialModuleArrow;
using Utilities::Tutorial::TutorialModuleBase;

struct Placement {
    PlacementType type;
    glm::vec2 offset;  // module 100 x 50 beside a target 200 x 80
    std::optional<float> arrow;
    glm::vec2 floatTo;  // from (10, 20), range 50
};

// Straight sides add half of each size: Top is 80 / 2 + 50 / 2 = 65 up, Left is 200 / 2 + 100 / 2
// = 150 to the left. On a diagonal the module counts with 100 / 2.5 = 40 and 50 / 2.5 = 20.
TEST(TutorialPlacement, ModulesSitBesideTheTargetPointAtItAndFloatAwayFromIt) {
    const Placement cases[] = {
        {PlacementType::Center, {0, 0}, std::nullopt, {10, -30}},
        {PlacementType::Top, {0, 40 + 25}, 180.0f, {10, 70}},
        {PlacementType::Bottom, {0, -40 - 25}, 0.0f, {10, -30}},
        {PlacementType::Left, {-100 - 50, 0}, -90.0f, {-40, 20}},
        {PlacementType::Right, {100 + 50, 0}, 90.0f, {60, 20}},
        // Diagonals overlap the corner: the module's size is divided by 2.5.
        {PlacementType::TopLeft, {-100 - 40, 40 + 20}, -135.0f, {-40, 70}},
        {PlacementType::TopRight, {100 + 40, 40 + 20}, 135.0f, {60, 70}},
        {PlacementType::BottomLeft, {-100 - 40, -40 - 20}, -45.0f, {-40, -30}},
        {PlacementType::BottomRight, {100 + 40, -40 - 20}, 45.0f, {60, -30}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const glm::vec2 offset = TutorialModuleBase::PlacementOffset(c.type, {100, 50}, {200, 80});
        EXPECT_NEAR(offset.x, c.offset.x, 1e-4f);
        EXPECT_NEAR(offset.y, c.offset.y, 1e-4f);
        // Both sides are optionals, so Center must give no angle at all; an angle of 0 belongs to
        // Bottom and would fail here.
        EXPECT_EQ(TutorialModuleArrow::ArrowAngle(c.type), c.arrow);
        EXPECT_EQ(TutorialModuleBase::FloatTarget(c.type, {10, 20}, 50), c.floatTo);
    }
}

}  // namespace
