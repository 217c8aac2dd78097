#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "gameplay/autoplay/pile_autoplayer.h"
#include "gameplay/pile/grabber.h"
#include "gameplay/pile/playground_fixture.h"
#include "gameplay/word/letter.h"

namespace {

// Records the cubes that enter the detector held by the grabber: only a held cube is checked against
// the word, and the detector reaches over the pile, so jostled cubes may touch it as well.
class DetectorProbe : public Engine::Component {
public:
    explicit DetectorProbe(std::shared_ptr<std::vector<Engine::Object*>> held) : held(std::move(held)) {}
    void OnTriggerEnter(Engine::Object* other) override {
        const Letter* selected = Grabber::ins() ? Grabber::ins()->SelectedLetter() : nullptr;
        if (selected && &selected->Owner() == other) {
            held->push_back(other);
        }
    }
    std::shared_ptr<std::vector<Engine::Object*>> held;
};

class PileAutoplayerTest : public PlaygroundTest {
protected:
    void SetUp() override {
        PlaygroundTest::SetUp();
        Run(3.0f);
        detector = PileAutoplayer::FindDetector();
        ASSERT_NE(detector, nullptr);
        detector->AddComponent<DetectorProbe>(enteredHeld);
    }
    // Frames with the autoplayer's hand in the loop, as the app runs them, until it is done.
    int Play(PileAutoplayer& hand, float maxSeconds) {
        int frames = 0;
        for (; hand.Busy() && frames * kStep < maxSeconds; ++frames) {
            Frame([&](Engine::Input&) { hand.BeforeFrame(kStep); });
        }
        return frames;
    }
    Engine::Object* detector = nullptr;
    std::shared_ptr<std::vector<Engine::Object*>> enteredHeld =
        std::make_shared<std::vector<Engine::Object*>>();
};

TEST_F(PileAutoplayerTest, DeliversTheChosenCubeIntoTheDetectorThroughThePointer) {
    Letter* cube = TopCube();
    ASSERT_NE(cube, nullptr);
    const std::string name = cube->Owner().name;
    PileAutoplayer hand(0.6f);
    hand.Deliver(*cube);

    // Nothing happens before the reaction time.
    for (int i = 0; i < 29; ++i) {
        Frame([&](Engine::Input&) { hand.BeforeFrame(kStep); });
    }
    EXPECT_EQ(hand.CurrentPhase(), PileAutoplayer::Phase::Reacting);
    EXPECT_EQ(Grabber::ins()->SelectedLetter(), nullptr);

    Play(hand, 5.0f);
    EXPECT_EQ(hand.LastOutcome(), PileAutoplayer::Outcome::Delivered);
    EXPECT_EQ(hand.Presses(), 1);
    ASSERT_FALSE(enteredHeld->empty()) << "no held cube reached the detector";
    EXPECT_EQ(enteredHeld->front(), &cube->Owner()) << "expected " << name;
    EXPECT_EQ(enteredHeld->size(), 1u) << "only the chosen cube is carried in";
    // The pointer is up again and the cube was let go.
    EXPECT_FALSE(Engine::Input::Main().GetPointer());
    EXPECT_EQ(Grabber::ins()->SelectedLetter(), nullptr);
    EXPECT_FALSE(cube->Body()->IsKinematic());
}

TEST_F(PileAutoplayerTest, ACubeThatDisappearsMidwayEndsTheDeliveryWithThePointerUp) {
    Letter* cube = TopCube();
    ASSERT_NE(cube, nullptr);
    PileAutoplayer hand(0.1f);
    hand.Deliver(*cube);
    while (hand.CurrentPhase() != PileAutoplayer::Phase::Dragging) {
        ASSERT_TRUE(hand.Busy());
        Frame([&](Engine::Input&) { hand.BeforeFrame(kStep); });
    }
    Engine::Destroy(&cube->Owner());
    Play(hand, 1.0f);
    EXPECT_EQ(hand.LastOutcome(), PileAutoplayer::Outcome::Lost);
    EXPECT_FALSE(Engine::Input::Main().GetPointer());
    EXPECT_EQ(Grabber::ins()->SelectedLetter(), nullptr);
    EXPECT_TRUE(enteredHeld->empty());
}

TEST_F(PileAutoplayerTest, LiftsACoveringCubeAsideBeforeTakingTheOneUnderIt) {
    // A cube whose own screen point shows another cube: a press there picks up the one on top.
    Letter* buried = nullptr;
    for (Letter* cube : Cubes()) {
        const auto hit = Grabber::ins()->CastRay(ScreenOf(cube->Owner().Position()));
        if (hit && hit->object != &cube->Owner() && hit->object->GetComponent<Letter>()) {
            buried = cube;
            break;
        }
    }
    ASSERT_NE(buried, nullptr) << "the pile has no covered cube";
    PileAutoplayer hand(0.3f);
    hand.Deliver(*buried);
    Play(hand, 10.0f);
    EXPECT_EQ(hand.LastOutcome(), PileAutoplayer::Outcome::Delivered);
    EXPECT_GE(hand.Cleared(), 1);
    EXPECT_GE(hand.Presses(), hand.Cleared() + 1) << "a press per covering cube, then the wanted one";
    ASSERT_FALSE(enteredHeld->empty());
    EXPECT_EQ(enteredHeld->front(), &buried->Owner()) << "covering cubes are put aside, not carried in";
    EXPECT_FALSE(Engine::Input::Main().GetPointer());
}

}  // namespace
