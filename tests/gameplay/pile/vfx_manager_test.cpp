/*
 * Checks that a cube's look selects the matching burst of the manager, and that the effect calls
 * report false when nothing can be drawn.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "gameplay/pile/vfx_manager.h"

namespace {

TEST(VFXManagerTest, TheCubeLookNamesTheBurstAndHeadlessRunsDrawNothing) {
    Engine::Runtime::Reset();
    VFXManager& vfx = Engine::Object::Create("VFX Manager").AddComponent<VFXManager>();
    const std::pair<const char*, const Engine::BurstDesc*> cases[] = {
        {"letter yellow", &vfx.letterExplosionYellowVFX},
        {"letter blue", &vfx.letterExplosionBlueVFX},
        {"letter green", &vfx.letterExplosionGreenVFX},
        {"letter red", &vfx.letterExplosionRedVFX},
        {"letter default", nullptr},
        {"", nullptr},
    };
    // Compares addresses: the result must be the manager's own field, or null for looks without a
    // burst.
    for (const auto& [look, burst] : cases) {
        EXPECT_EQ(vfx.ExplosionFor(look), burst) << look;
    }
    EXPECT_FALSE(vfx.ExplosionVFX(&vfx.letterExplosionRedVFX, nullptr));
    EXPECT_FALSE(vfx.PlayLineHorizontal({-2.0f, 3.0f, 0.0f}, {2.0f, 3.0f, 0.0f}));
    // Destroys the manager, so vfx must not be used after this.
    Engine::Runtime::Reset();
}

}  // namespace
