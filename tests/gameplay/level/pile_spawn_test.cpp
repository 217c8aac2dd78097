#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "gameplay/level/pile_spawn.h"

namespace {

// A walled area of 8 x 10 units around the origin, walls leaning out as the view's sides do.
std::vector<PileSpawn::Bound> Box() {
    return {
        {glm::normalize(glm::vec3(1.0f, 0.2f, 0.0f)),
         glm::dot(glm::normalize(glm::vec3(1.0f, 0.2f, 0.0f)), glm::vec3(-4.0f, 0.0f, 0.0f))},
        {glm::normalize(glm::vec3(-1.0f, 0.2f, 0.0f)),
         glm::dot(glm::normalize(glm::vec3(-1.0f, 0.2f, 0.0f)), glm::vec3(4.0f, 0.0f, 0.0f))},
        {glm::vec3(0.0f, 0.0f, 1.0f), -5.0f},
        {glm::vec3(0.0f, 0.0f, -1.0f), -5.0f},
    };
}

TEST(PileSpawn, PlacesFillTheWholeAreaApartAndInsideTheWalls) {
    Engine::Random random(7);
    const std::vector<PileSpawn::Bound> walls = Box();
    for (const int count : {3, 40, 78}) {
        SCOPED_TRACE(count);
        const std::vector<glm::vec3> places = PileSpawn::Places(walls, count, random, glm::vec3(0.0f));
        ASSERT_EQ(static_cast<int>(places.size()), count);
        int quadrants[4] = {0, 0, 0, 0};
        for (std::size_t i = 0; i < places.size(); ++i) {
            const glm::vec3& p = places[i];
            for (const PileSpawn::Bound& wall : walls) {
                EXPECT_GE(glm::dot(wall.inward, p), wall.offset + PileSpawn::kWallClearance - 1e-4f);
            }
            EXPECT_GE(p.y, PileSpawn::kFirstLayerY);
            ++quadrants[(p.x < 0.0f ? 0 : 1) + (p.z < 0.0f ? 0 : 2)];
            for (std::size_t j = 0; j < i; ++j) {
                // no two cubes start inside each other
                EXPECT_GT(glm::length(places[j] - p), PileSpawn::kCell - 2.0f * PileSpawn::kJitter - 1e-3f);
            }
        }
        if (count >= 40) {
            for (const int q : quadrants) {
                EXPECT_GE(q, count / 8) << "the pile leaves a quarter of the area empty";
            }
        }
    }
    // The first places are not a row in reading order: the word's letters come first and must mix.
    Engine::Random again(7);
    const std::vector<glm::vec3> first = PileSpawn::Places(walls, 6, again, glm::vec3(0.0f));
    int rising = 0;
    for (std::size_t i = 1; i < first.size(); ++i) {
        rising += first[i].x > first[i - 1].x && std::abs(first[i].z - first[i - 1].z) < 0.5f ? 1 : 0;
    }
    EXPECT_LT(rising, 3);
}

TEST(PileSpawn, SameSeedSamePlacesAndNoRoomFallsBackAboveAPoint) {
    Engine::Random a(11);
    Engine::Random b(11);
    EXPECT_EQ(PileSpawn::Places(Box(), 20, a, glm::vec3(0.0f)),
              PileSpawn::Places(Box(), 20, b, glm::vec3(0.0f)));
    // Walls closer than a cube: every cube above the fallback point, one over the other.
    const std::vector<PileSpawn::Bound> tight{{glm::vec3(1.0f, 0.0f, 0.0f), -0.1f},
                                              {glm::vec3(-1.0f, 0.0f, 0.0f), -0.1f}};
    const std::vector<glm::vec3> stacked = PileSpawn::Places(tight, 3, a, glm::vec3(0.0f, 0.5f, -1.0f));
    ASSERT_EQ(stacked.size(), 3u);
    for (std::size_t i = 0; i < stacked.size(); ++i) {
        EXPECT_EQ(stacked[i], glm::vec3(0.0f, 0.5f + PileSpawn::kLayerStep * static_cast<float>(i), -1.0f));
    }
    EXPECT_TRUE(PileSpawn::Places(Box(), 0, a, glm::vec3(0.0f)).empty());
}

}  // namespace
