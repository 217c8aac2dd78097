/*
 * Loads the letter templates and instantiates each one inside the running playground scene,
 * checking that the resulting cube carries its letter and the components it needs.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene/mesh_renderer.h"
#include "gameplay/pile/letter_prefabs.h"
#include "gameplay/pile/random_material.h"
#include "playground_fixture.h"

namespace {

using LetterPrefabsTest = PlaygroundTest;

TEST_F(LetterPrefabsTest, EveryLetterHasACompleteCubeTemplate) {
    const std::vector<LetterTemplate> letters = LoadLetterPrefabs();
    ASSERT_EQ(letters.size(), 26u);
    // Order matters as well as content: index 2 must hold "C", since the expected letter is
    // counted up from 'A'.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::string expected(1, static_cast<char>('A' + i));
        SCOPED_TRACE(expected);
        EXPECT_EQ(letters[i].value, expected);
        Letter* letter = letters[i].Instantiate();
        // A fatal check, because the lines below dereference the letter.
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(letter->value, expected);
        const Engine::Object& cube = letter->Owner();
        const auto* renderer = cube.GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // The renderer keeps a single code point, so the one-character string is widened to
        // compare.
        EXPECT_EQ(renderer->Letter(), static_cast<char32_t>(expected[0]));
        EXPECT_NE(cube.GetComponent<Engine::BoxCollider>(), nullptr);
        EXPECT_NE(cube.GetComponent<Engine::Rigidbody>(), nullptr);
        EXPECT_NE(cube.GetComponent<RandomMaterial>(), nullptr);
        EXPECT_FLOAT_EQ(cube.localScale.x, 0.7f);
    }
}

}  // namespace
