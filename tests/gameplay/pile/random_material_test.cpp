/*
 * Checks how a cube's look name becomes a render material, first through the plain name mapping
 * and then on a Playground cube, where a frame carries the letter's fields over to its mesh
 * renderer.
 */
#include <gtest/gtest.h>

#include "engine/render/scene/mesh_renderer.h"
#include "gameplay/pile/random_material.h"
#include "playground_fixture.h"

namespace {

TEST(RandomMaterialNames, LookNamesMapToTheColourTheyCarry) {
    // A "letter " prefix is dropped, a bare colour maps to itself and an empty look falls back to
    // "default".
    const std::pair<const char*, const char*> cases[] = {
        {"letter yellow", "yellow"}, {"letter blue", "blue"},       {"green", "green"},
        {"letter red", "red"},       {"letter default", "default"}, {"", "default"},
    };
    for (const auto& [look, material] : cases) {
        EXPECT_EQ(RandomMaterial::RenderMaterialFor(look), material) << look;
    }
}

using RandomMaterialTest = PlaygroundTest;

TEST_F(RandomMaterialTest, TheRaceLookAndVisibilityReachTheRenderer) {
    Letter* cube = Cubes().front();
    auto* renderer = cube->Owner().GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The Playground colours every cube.
    EXPECT_NE(renderer->MaterialName(), "default");

    // Only the letter is written to; the renderer's material and enabled state must follow in the
    // next frame.
    cube->assignedMaterial = "letter default";
    cube->visible = false;
    Frame();
    EXPECT_EQ(renderer->MaterialName(), "default");
    EXPECT_FALSE(renderer->Enabled());

    // The way back matters too: a hidden cube has to be drawn again.
    cube->assignedMaterial = "letter green";
    cube->visible = true;
    Frame();
    EXPECT_EQ(renderer->MaterialName(), "green");
    EXPECT_TRUE(renderer->Enabled());
}

}  // namespace
