#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/rigidbody.h"
#include "gameplay/level/level_manager.h"
#include "playground_fixture.h"

namespace {

// Records the sounds the race would play.
class SoundLog : public IRaceSounds {
public:
    int PlaySound(std::string_view name) override {
        played.emplace_back(name);
        return 1;
    }
    void StopSound(int) override {}
    void FadeMusic(float, float) override {}
    std::vector<std::string> played;
};

class GrabberTest : public PlaygroundTest {
protected:
    void SetUp() override {
        PlaygroundTest::SetUp();
        Run(4.0f);  // let the pile come down
        cube = TopCube();
        ASSERT_NE(cube, nullptr);
        at = ScreenOf(cube->Owner().Position());
    }
    Letter* cube = nullptr;
    glm::vec2 at{0.0f};
};

TEST_F(GrabberTest, PressLiftsExactlyThatCubeAndItFollowsThePointer) {
    Grabber& grabber = *Grabber::ins();
    SoundLog sounds;
    RaceLinks::sounds = &sounds;
    Frame([&](Engine::Input& input) { input.InjectPointerDown(at); });
    ASSERT_EQ(grabber.SelectedLetter(), cube);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"CubePress"});
    RaceLinks::sounds = nullptr;
    EXPECT_FALSE(grabber.manuel);
    for (Letter* other : Cubes()) {
        EXPECT_EQ(other->Body()->IsKinematic(), other == cube) << other->Owner().name;
    }

    // Drag towards the middle of the screen and hold there.
    const glm::vec2 goal(360.0f, 500.0f);
    Frame([&](Engine::Input& input) { input.InjectPointerMove(goal); });
    Run(1.0f);
    const glm::vec3 p = cube->Owner().Position();
    EXPECT_NEAR(p.y, grabber.GrabUpValue, 0.05f);
    const glm::vec2 seen = ScreenOf(p);
    EXPECT_NEAR(seen.x, goal.x, 3.0f);
    EXPECT_NEAR(seen.y, goal.y, 3.0f);
    // A held cube shows its letter to the camera.
    const glm::quat facing = glm::quat(glm::radians(Grabber::kDefaultLetterRotation));
    EXPECT_GT(std::abs(glm::dot(cube->Owner().localRotation, facing)), 0.999f);
}

TEST_F(GrabberTest, LiftingThePointerDropsTheCubeWithAPush) {
    Grabber& grabber = *Grabber::ins();
    Frame([&](Engine::Input& input) { input.InjectPointerDown(at); });
    Run(0.8f);
    ASSERT_EQ(grabber.SelectedLetter(), cube);
    const float heldY = cube->Owner().Position().y;

    Frame([&](Engine::Input& input) { input.InjectPointerUp(at); });
    EXPECT_EQ(grabber.SelectedLetter(), nullptr);
    EXPECT_FALSE(cube->Body()->IsKinematic());
    Frame();
    // (0, -35, 17.5) for one step on the cube's mass, on top of gravity: down and away from the camera.
    const glm::vec3 v = cube->Body()->Velocity();
    const float mass = cube->Body()->Mass();
    EXPECT_LT(v.y, -(9.81f + 35.0f / mass) * kStep * 0.9f);
    EXPECT_NEAR(v.z, 17.5f / mass * kStep, 0.2f * 17.5f / mass * kStep);
    Run(2.0f);
    EXPECT_LT(cube->Owner().Position().y, heldY - 0.5f);
}

struct Gate {
    const char* name;
    bool isActive;
    bool manuel;
};

TEST_F(GrabberTest, TouchesAreIgnoredWhenGrabbingIsOffOrATutorialMovesTheCube) {
    for (const Gate gate : {Gate{"inactive", false, false}, Gate{"manuel", true, true}}) {
        SCOPED_TRACE(gate.name);
        Grabber& grabber = *Grabber::ins();
        grabber.Clear();
        grabber.isActive = gate.isActive;
        grabber.manuel = gate.manuel;
        Frame([&](Engine::Input& input) { input.InjectPointerDown(at); });
        Frame([&](Engine::Input& input) { input.InjectPointerUp(at); });
        EXPECT_EQ(grabber.SelectedLetter(), nullptr);
        EXPECT_FALSE(cube->Body()->IsKinematic());
    }
}

TEST_F(GrabberTest, TutorialHoldIsNotLetGoByALift) {
    Grabber& grabber = *Grabber::ins();
    grabber.Grab(cube, true);
    Frame([&](Engine::Input& input) { input.InjectPointerDown(at); });
    Frame([&](Engine::Input& input) { input.InjectPointerUp(at); });
    EXPECT_EQ(grabber.SelectedLetter(), cube);
    EXPECT_TRUE(cube->Body()->IsKinematic());
    // The usual way out: Release, Clear, off.
    RaceLinks::StopGrabbing();
    EXPECT_EQ(grabber.SelectedLetter(), nullptr);
    EXPECT_FALSE(grabber.manuel);
    EXPECT_FALSE(grabber.isActive);
    EXPECT_FALSE(cube->Body()->IsKinematic());
}

TEST_F(GrabberTest, ATouchOnTheFloorGrabsNothing) {
    Grabber& grabber = *Grabber::ins();
    Engine::Input& input = Engine::Input::Main();
    std::optional<glm::vec2> floor;
    for (float y = 80.0f; y < 1240.0f && !floor; y += 40.0f) {
        for (float x = 40.0f; x < 700.0f && !floor; x += 40.0f) {
            input.InjectPointerMove({x, y});
            const auto hit = grabber.CastRay();
            if (hit && hit->object && hit->object->name == "Floor") {
                floor = glm::vec2(x, y);
            }
        }
    }
    ASSERT_TRUE(floor.has_value());
    Frame([&](Engine::Input& in) { in.InjectPointerDown(*floor); });
    EXPECT_EQ(grabber.SelectedLetter(), nullptr);
}

TEST_F(GrabberTest, GrabOnAGrabberBeingDestroyedDoesNothing) {
    Grabber& grabber = *Grabber::ins();
    Engine::Destroy(&grabber.Owner());
    grabber.Grab(cube, false);
    EXPECT_EQ(grabber.SelectedLetter(), nullptr);
    EXPECT_FALSE(cube->Body()->IsKinematic());
    Frame();
    EXPECT_EQ(RaceLinks::grabber, nullptr);
}

}  // namespace

namespace {

// The Playground with a level manager holding its cubes, so the race's drop check runs on the
// detector.
class GrabberDropTest : public GrabberTest {
protected:
    void SetUp() override {
        GrabberTest::SetUp();
        level = &Engine::Object::Create("Level Manager").AddComponent<LevelManager>();
        for (Letter* letter : Cubes()) {
            level->spawnedAllLetters.emplace_back(letter);
        }
        Grabber::ins()->isActive = true;
        // The word: this cube's letter, then the letter of the first other cube.
        char second = 0;
        for (Letter* letter : Cubes()) {
            if (letter != cube && letter->UpperValue() != 0) {
                second = letter->UpperValue();
                break;
            }
        }
        Level row;
        row.Id = "5";
        row.Word1 = std::string{cube->UpperValue(), second};
        level->BeginRace(row, LevelRequest::Fresh(5));
        Engine::Object* detector = Engine::SceneManager::FindObject("Letter Detector", true);
        ASSERT_NE(detector, nullptr);
        bar = ScreenOf(detector->Position());
    }
    static RaceState& Race() { return RaceState::Current(); }
    LevelManager* level = nullptr;
    glm::vec2 bar{0.0f};
};

TEST_F(GrabberDropTest, TheHeldCubeIsUnderThePointerInTheSameFrameAtAnySpeed) {
    Grabber& grabber = *Grabber::ins();
    Frame([&](Engine::Input& input) { input.InjectPointerDown(at); });
    ASSERT_EQ(grabber.SelectedLetter(), cube);
    // Half the screen in one frame, then back: no trailing behind the pointer.
    for (const glm::vec2 goal : {glm::vec2(100.0f, 900.0f), glm::vec2(620.0f, 700.0f), at}) {
        Frame([&](Engine::Input& input) { input.InjectPointerMove(goal); });
        const glm::vec2 seen = ScreenOf(cube->Owner().Position());
        EXPECT_NEAR(seen.x, goal.x, 2.0f);
        EXPECT_NEAR(seen.y, goal.y, 2.0f);
    }
}

TEST_F(GrabberDropTest, AFlickReleasedOverTheBarCountsButAHeldCubeInsideMustComeBackIn) {
    Grabber& grabber = *Grabber::ins();
    Frame([&](Engine::Input& input) { input.InjectPointerDown(at); });
    // From the pile to the bar and let go, all in one frame.
    Frame([&](Engine::Input& input) {
        input.InjectPointerMove(bar);
        input.InjectPointerUp(bar);
    });
    EXPECT_EQ(level->currentLetterIndex, 1);
    EXPECT_TRUE(cube->used);
    EXPECT_EQ(grabber.SelectedLetter(), nullptr);

    // During a word change a cube brought in stays held; it counts once it leaves and comes back.
    Letter* other = nullptr;
    for (Letter* letter : Cubes()) {
        if (!letter->used && letter->UpperValue() != 0) {
            other = letter;
            break;
        }
    }
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(level->race.NeededLetter(), other->UpperValue());
    Frame([&](Engine::Input& input) { input.InjectPointerMove({360.0f, 900.0f}); });
    grabber.Grab(other, false);
    Run(0.8f);  // lifted to the hold height over the pile
    Race().nextingWord = true;
    Frame([&](Engine::Input& input) { input.InjectPointerMove(bar); });
    Run(0.2f);  // the physics step sees it come in too, still during the change
    Race().nextingWord = false;
    Frame([&](Engine::Input& input) { input.InjectPointerMove(bar + glm::vec2(4.0f, 0.0f)); });
    EXPECT_EQ(level->currentLetterIndex, 1);
    EXPECT_EQ(grabber.SelectedLetter(), other);
    Frame([&](Engine::Input& input) { input.InjectPointerMove({360.0f, 900.0f}); });
    Frame([&](Engine::Input& input) { input.InjectPointerMove(bar); });
    EXPECT_EQ(level->currentLetterIndex, 0);  // the word is complete: back to its start
    EXPECT_TRUE(other->used);
}

}  // namespace
