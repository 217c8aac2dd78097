#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "gameplay/autoplay/pile_autoplayer.h"
#include "gameplay/pile/playground_fixture.h"

namespace {

// Records what enters the detector.
class DetectorProbe : public Engine::Component {
public:
    explicit DetectorProbe(std::shared_ptr<std::vector<Engine::Object*>> seen) : seen(std::move(seen)) {}
    void OnTriggerEnter(Engine::Object* other) override { seen->push_back(other); }
    std::shared_ptr<std::vector<Engine::Object*>> seen;
};

class PileAutoplayerTest : public PlaygroundTest {
protected:
    void SetUp() override {
        PlaygroundTest::SetUp();
        Run(3.0f);
        detector = PileAutoplayer::FindDetector();
        ASSERT_NE(detector, nullptr);
        detector->AddComponent<DetectorProbe>(entered);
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
    std::shared_ptr<std::vector<Engine::Object*>> entered = std::make_shared<std::vector<Engine::Object*>>();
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
    ASSERT_FALSE(entered->empty()) << "nothing reached the detector";
    EXPECT_EQ(entered->front(), &cube->Owner()) << "expected " << name;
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
    EXPECT_TRUE(entered->empty());
}

}  // namespace
