#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/autoplay/race_autoplayer.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/pile/playground_fixture.h"

namespace {

// The Playground with a level manager holding its cubes, so the race's own drop check runs when the
// hand brings a cube to the detector.
class RaceAutoplayerTest : public PlaygroundTest {
protected:
    void SetUp() override {
        PlaygroundTest::SetUp();
        Run(3.0f);
        level = &Engine::Object::Create("Level Manager").AddComponent<LevelManager>();
        for (Letter* cube : Cubes()) {
            level->spawnedAllLetters.emplace_back(cube);
        }
        Grabber::ins()->isActive = true;  // the level manager switched grabbing off when it started
    }
    // Cubes the touch ray reaches where they lie.
    std::vector<Letter*> Reachable() {
        std::vector<Letter*> out;
        for (Letter* cube : Cubes()) {
            const auto hit = Grabber::ins()->CastRay(ScreenOf(cube->Owner().Position()));
            if (hit && hit->object == &cube->Owner()) {
                out.push_back(cube);
            }
        }
        return out;
    }
    LevelManager* level = nullptr;
};

TEST_F(RaceAutoplayerTest, PicksAReachableCubeOfTheLetterAndNoneForAMissingLetter) {
    const std::vector<Letter*> reachable = Reachable();
    ASSERT_FALSE(reachable.empty());
    const char letter = reachable.front()->UpperValue();
    Letter* picked = RaceAutoplayer::PickCube(Cubes(), letter);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->UpperValue(), letter);
    EXPECT_NE(std::find(reachable.begin(), reachable.end(), picked), reachable.end());

    picked->used = true;  // placed cubes are never carried again
    EXPECT_NE(RaceAutoplayer::PickCube({picked}, letter), picked);
    EXPECT_EQ(RaceAutoplayer::PickCube(Cubes(), '#'), nullptr);
}

TEST_F(RaceAutoplayerTest, SpellsTheWordLetterByLetterThroughTheDetector) {
    const std::vector<Letter*> reachable = Reachable();
    ASSERT_GE(reachable.size(), 2u);
    // Two letters the pile can give at once, then one the race waits for.
    std::string word{reachable[0]->UpperValue(), reachable[1]->UpperValue(), 'Q'};
    Level row = level->currentLevel;
    row.Word1 = word;
    row.Word2.clear();
    row.Word3.clear();
    level->BeginRace(row, LevelRequest::Fresh(5));

    RaceAutoplayer player(0.3f);
    for (int frame = 0; frame < 750 && level->currentLetterIndex < 2; ++frame) {
        Frame([&](Engine::Input&) { player.BeforeFrame(kStep); });
    }
    EXPECT_EQ(level->currentLetterIndex, 2) << "word " << word;
    int used = 0;
    for (Letter* cube : Cubes()) {
        used += cube->used ? 1 : 0;
    }
    EXPECT_EQ(used, 2);
}

}  // namespace
