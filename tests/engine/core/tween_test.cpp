/*
 * Covers the life of single tweens: start, easing, delay, loops, callbacks, pausing, killing and
 * the value types they can drive. Most tests make a tween on the fixture's manager, step it with
 * Run, and then compare the value, the number of setter calls and the callback log with numbers
 * worked out by hand. Tests that loop over cases mostly use a local manager so that rows don't
 * mix. Handles are used on purpose after their tween has ended, since they must stay usable then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/core/tweens.h"

namespace {

using namespace Engine;

// A value under animation plus a manager stepped with a fixed frame.
class TweenTest : public ::testing::Test {
protected:
    // Steps `seconds` in frames of `frame` seconds on both clocks.
    void Run(float seconds, float frame = 0.25f) {
        // The margin absorbs rounding in t, so Run(1.0) makes exactly four frames of 0.25.
        for (float t = 0.0f; t < seconds - 1e-6f; t += frame) {
            manager.Update(frame, frame);
        }
    }

    // Tweens the fixture's value and counts each write, so a test can tell a value that was left
    // alone from one that was written again unchanged. The ease stays at the default unless the
    // caller sets one.
    TweenHandle Value(float end, float duration) {
        return manager.To<float>([this] { return value; },
                                 [this](float v) {
                                     value = v;
                                     ++sets;
                                 },
                                 end, duration);
    }

    TweenManager manager;
    float value = 0.0f;
    int sets = 0;
    std::vector<std::string> log;
};

TEST_F(TweenTest, RunsFromStartToEndAndThenLetsGo) {
    TweenHandle tween = Value(10.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(value, 0.0f);  // nothing moves before the first frame

    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Run(1.0f);  // past the end: the value stops exactly at it
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0u);
    // The count shows that a finished tween stops writing, which the value alone could not, as it
    // would stay at 10 either way.
    const int setsAtEnd = sets;
    Run(1.0f);
    EXPECT_EQ(sets, setsAtEnd);
}

TEST_F(TweenTest, EasingShapesTheWay) {
    // OutQuad at 0.5 gives 1 - 0.5^2 = 0.75.
    Value(1.0f, 1.0f);  // default: OutQuad
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);

    float curved = 0.0f;
    manager.To<float>([&] { return curved; }, [&](float v) { curved = v; }, 4.0f, 1.0f)
        .SetEase(AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}},
                                AnimationCurve::Interpolation::Linear));
    // The curve tween starts its own time here: at 0.25 the curve is halfway up to its key at 0.5,
    // so the value is 4 * 0.5 = 2.
    Run(0.25f);
    EXPECT_FLOAT_EQ(curved, 2.0f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Value(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([this] { log.push_back("start"); });
    Run(0.25f);
    EXPECT_EQ(sets, 0);
    value = 6.0f;  // moved by someone else while the tween waits
    // The delay ends exactly with this frame: the tween starts and reads 6, but no time is left to
    // move it.
    Run(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(value, 6.0f);
    Run(0.5f);
    // Halfway from the 6 read at the start to 10; a start value read at creation would give 5.
    EXPECT_FLOAT_EQ(value, 8.0f);

    // What is left of a frame after the delay already moves the tween.
    float other = 0.0f;
    manager.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.1f);
    Run(0.25f);
    // 0.25 - 0.1 leaves 0.15 s of a one second tween.
    EXPECT_NEAR(other, 0.15f, 1e-6f);
}

TEST_F(TweenTest, LoopsOfEachKind) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;  // at 0.5, 1.5, 2.5 and after the end
    };
    // Halfway points look the same forwards and backwards, so Yoyo differs from Restart only by
    // its end: an odd count ends at 10, an even one back at 0. Incremental adds 10 per pass. In
    // the last row the sample at 2.5 s already lies after the end.
    const Case cases[] = {
        {LoopType::Restart, 3, {5.0f, 5.0f, 5.0f, 10.0f}},
        {LoopType::Yoyo, 3, {5.0f, 5.0f, 5.0f, 10.0f}},
        {LoopType::Incremental, 3, {5.0f, 15.0f, 25.0f, 30.0f}},
        {LoopType::Yoyo, 2, {5.0f, 5.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        TweenManager local;
        float v = 0.0f;
        int steps = 0;
        int completes = 0;
        local.To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        std::vector<float> seen;
        // 16 frames make 4 s, which leaves time after the longest case of 3 s for wrong additional
        // callbacks to show.
        for (int frame = 1; frame <= 16; ++frame) {
            local.Update(0.25f, 0.25f);
            if (frame == 2 || frame == 6 || frame == 10 || frame == 16) {
                seen.push_back(v);
            }
        }
        EXPECT_EQ(seen, c.expected) << "loop type " << static_cast<int>(c.type) << " x" << c.loops;
        // The last pass counts as a step too, besides the completion.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }

    // Yoyo plays the easing backwards on the way back: OutQuad out, mirrored in.
    TweenManager local;
    float v = 0.0f;
    local.To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    // 1.5 s is halfway through the way back. Mirrored easing gives 0.75 there, while easing afresh
    // from 1 to 0 would give 0.25.
    for (int frame = 0; frame < 6; ++frame) {
        local.Update(0.25f, 0.25f);
    }
    EXPECT_FLOAT_EQ(v, EvaluateEase(Ease::OutQuad, 0.5f));
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    int steps = 0;
    TweenHandle tween = Value(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // With true the duration covers the loops as well, so an endless tween reports infinity.
    EXPECT_EQ(tween.Duration(true), Tween::kInfinity);
    Run(100.0f);
    EXPECT_TRUE(tween.IsPlaying());
    // 100 s in passes of 0.5 s; not one step is lost over the long run.
    EXPECT_EQ(steps, 200);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    float real = 0.0f;
    manager.To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    manager.To<float>([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // The first argument is the scaled step and the second the real one. A tween follows the
    // scaled clock unless SetUpdate(true) moves it to the real one.
    manager.Update(0.0f, 0.5f);  // the game is paused (time scale 0)
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    manager.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(real, 0.75f);
}

TEST_F(TweenTest, CallbacksComeInOrder) {
    Value(1.0f, 0.5f)
        .SetLoops(2)
        .OnStart([this] { log.push_back("start"); })
        .OnUpdate([this] { log.push_back("update"); })
        .OnStepComplete([this] { log.push_back("step"); })
        .OnComplete([this] { log.push_back("complete"); })
        .OnKill([this] { log.push_back("kill"); });
    // Each frame is exactly one pass long. Within a frame the update comes before the step, the
    // completion follows the last step, and the kill comes last because a finished tween is
    // removed by default.
    Run(1.0f, 0.5f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"start", "update", "step", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, KillAndCompleteSemantics) {
    struct Case {
        const char* name;
        void (*act)(TweenHandle&);
        float value;
        std::vector<std::string> log;
    };
    // The tween is a quarter of the way when acted on. A plain kill leaves the value at 2.5 and
    // skips the completion. Kill(true) and Complete both jump to the end and give the same log,
    // since auto-kill is on.
    const Case cases[] = {
        {"kill", [](TweenHandle& t) { t.Kill(); }, 2.5f, {"kill"}},
        {"kill completing", [](TweenHandle& t) { t.Kill(true); }, 10.0f, {"complete", "kill"}},
        {"complete", [](TweenHandle& t) { t.Complete(); }, 10.0f, {"complete", "kill"}},
    };
    for (const Case& c : cases) {
        TweenManager local;
        float v = 0.0f;
        std::vector<std::string> seen;
        TweenHandle tween = local.To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
                                .SetEase(Ease::Linear)
                                .OnComplete([&] { seen.push_back("complete"); })
                                .OnKill([&] { seen.push_back("kill"); });
        local.Update(0.25f, 0.25f);
        c.act(tween);
        EXPECT_FALSE(tween.IsActive()) << c.name;
        c.act(tween);  // a second call on a dead handle does nothing
        local.Update(0.25f, 0.25f);
        EXPECT_FLOAT_EQ(v, c.value) << c.name;
        EXPECT_EQ(seen, c.log) << c.name;
    }
}

TEST_F(TweenTest, PauseRestartGotoAndKeptTweens) {
    TweenHandle tween = Value(10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Run(0.5f);
    tween.Pause();
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // Time stood still at 0.5 during the pause, so half a second remains and this run goes past
    // the end.
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(tween.IsActive());  // kept: auto-kill is off
    EXPECT_TRUE(tween.IsComplete());

    // Writes the start value at once and plays again, even though the tween had already completed.
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);

    // Jumps to the given time, writes the value straight away and leaves the tween paused, so the
    // run below changes nothing.
    tween.Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FALSE(tween.IsPlaying());
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, ADeadTargetEndsTheTweenQuietly) {
    auto object = std::make_shared<int>(0);
    TweenHandle tween = Value(10.0f, 1.0f)
                            .SetTarget(object)
                            .OnUpdate([this] { log.push_back("update"); })
                            .OnComplete([this] { log.push_back("complete"); })
                            .OnKill([this] { log.push_back("kill"); });
    Run(0.25f);
    const int setsBefore = sets;
    // Drops the update logged while the target was alive, so that the log shows just what happens
    // after its death.
    log.clear();
    object.reset();
    Run(1.0f);
    EXPECT_EQ(sets, setsBefore);
    // Even OnKill stays silent when the target has died, unlike after an explicit Kill.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(tween.IsActive());

    // Completing or restarting a tween whose target has just died writes nothing either.
    for (bool complete : {true, false}) {
        auto owner = std::make_shared<int>(0);
        // An endless tween can't finish by itself, so the calls below are what ends it.
        TweenHandle endless =
            Value(5.0f, 1.0f).SetLoops(-1).SetTarget(owner).OnKill([this] { log.push_back("kill"); });
        Run(0.25f);
        const int setsNow = sets;
        owner.reset();
        // The target is already gone, but no update has noticed yet, so the call itself has to
        // check for that before it writes.
        complete ? endless.Complete() : endless.Restart();
        EXPECT_EQ(sets, setsNow);
        EXPECT_FALSE(endless.IsActive());
        EXPECT_TRUE(log.empty());
    }

    // The same through a liveness predicate, even while the tween still waits for its delay.
    bool alive = true;
    int calls = 0;
    TweenHandle waiting =
        Value(1.0f, 1.0f).SetDelay(1.0f).SetAlive([&] { return alive; }).OnStart([&] { ++calls; });
    Run(0.25f);
    alive = false;
    // Only 0.5 s of the 1.0 s delay have passed, so the predicate must be asked during the wait
    // and not just once the tween runs.
    Run(0.25f);
    EXPECT_FALSE(waiting.IsActive());
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, EngineObjectsPlugInThroughTheirLifeToken) {
    struct Thing : Tracked {};
    auto thing = std::make_unique<Thing>();
    auto other = std::make_unique<Thing>();
    // Takes two arguments: the token tells whether the object still lives, and the pointer is what
    // KillTarget is later matched against.
    TweenHandle a = Value(1.0f, 1.0f).SetTarget(thing->LifeToken(), thing.get());
    TweenHandle b = Value(1.0f, 1.0f).SetTarget(thing->LifeToken(), thing.get());
    TweenHandle c = Value(1.0f, 1.0f).SetTarget(other->LifeToken(), other.get()).OnKill([this] {
        log.push_back("kill");
    });
    // Counts a and b; c belongs to the other object and keeps running.
    EXPECT_EQ(manager.KillTarget(thing.get()), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    Run(0.25f);
    const int setsBefore = sets;
    // Destroying the object ends its token. The next update drops c without a write or a kill
    // callback.
    other.reset();  // destroyed by the object model
    Run(0.25f);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_FALSE(c.IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, KillingByIdAndByTarget) {
    auto object = std::make_shared<int>(0);
    TweenHandle a = Value(1.0f, 1.0f).SetId("panel");
    TweenHandle b = Value(1.0f, 1.0f).SetId("panel");
    TweenHandle c = Value(1.0f, 1.0f).SetTarget(object);
    TweenHandle d = Value(1.0f, 1.0f);
    // Calls by id return how many tweens they reached.
    EXPECT_EQ(manager.Pause("panel"), 2);
    EXPECT_FALSE(a.IsPlaying());
    // Paused tweens are still found and killed.
    EXPECT_EQ(manager.Kill("panel"), 2);
    EXPECT_EQ(manager.KillTarget(object.get()), 1);
    EXPECT_EQ(manager.Kill("nothing"), 0);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(c.IsActive());
    EXPECT_TRUE(d.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 1u);
    // d, which has neither id nor target, is the one left.
    EXPECT_EQ(manager.KillAll(), 1);
}

TEST_F(TweenTest, CreatingAndKillingDuringAnUpdateIsSafe) {
    float second = 0.0f;
    TweenHandle later;
    TweenHandle victim;
    // Runs before `victim` in the list, kills it and starts a new tween from its completion.
    manager.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.25f)
        .OnUpdate([&] { victim.Kill(); })
        .OnComplete([&] {
            later = manager.To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f)
                        .SetEase(Ease::Linear);
            // Runs while the manager is in the middle of its update and inside a callback of a
            // tween that is just ending, so the list of tweens must allow changes at that moment.
            manager.KillAll();  // reaches the new one too, and nothing breaks
            later = manager.To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f)
                        .SetEase(Ease::Linear);
        });
    // Made after the first tween, so it is updated later in the frame. The callback above captured
    // the handle by reference and therefore sees this assignment.
    victim = Value(100.0f, 10.0f);
    // A single frame covers the first tween's whole duration, so its update and completion
    // callbacks both run here.
    Run(0.25f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(sets, 0);  // the victim died before its first frame
    EXPECT_TRUE(later.IsActive());
    EXPECT_FLOAT_EQ(second, 0.0f);  // starts with the next frame
    Run(0.25f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, RelativeAndFromTweens) {
    value = 3.0f;
    // The end value counts from the start value: 3 + 2 = 5.
    Value(2.0f, 1.0f).SetEase(Ease::Linear).SetRelative();
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);

    value = 3.0f;
    // Without an argument From swaps the ends: the given 10 becomes the start and the current 3
    // the end, so halfway is 6.5.
    Value(10.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(value, 10.0f);  // jumps to the "from" value at once
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 6.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 3.0f);

    value = 3.0f;
    // With an argument just the start is replaced; the tween still ends at 10.
    Value(10.0f, 1.0f).SetEase(Ease::Linear).From(0.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, OtherValueKinds) {
    // A counter shows whole numbers only.
    int counter = 0;
    std::vector<int> shown;
    manager
        .To<int>([&] { return counter; },
                 [&](int v) {
                     counter = v;
                     shown.push_back(v);
                 },
                 10, 1.0f)
        .SetEase(Ease::Linear);
    // Euler angles the short way round: 350 to 10 passes through 360, not 180.
    glm::vec3 euler(0.0f, 350.0f, 0.0f);
    manager
        .ToEuler([&] { return euler; }, [&](glm::vec3 v) { euler = v; }, glm::vec3(0.0f, 10.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    glm::vec3 spin(0.0f);
    // FastBeyond360 keeps the full two turns; the short way from 0 to 720 would be no turn at all.
    manager
        .ToEuler([&] { return spin; }, [&](glm::vec3 v) { spin = v; }, glm::vec3(0.0f, 0.0f, 720.0f), 1.0f,
                 RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    // Quaternions blend on the sphere.
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    manager.To<glm::quat>([&] { return rotation; }, [&](glm::quat q) { rotation = q; }, quarter, 1.0f)
        .SetEase(Ease::Linear);
    // A fade keeps whatever colour the value has meanwhile.
    glm::vec4 colour(1.0f, 0.0f, 0.0f, 1.0f);
    manager.ToAlpha([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);

    Run(0.25f);
    EXPECT_EQ(counter, 3);  // 2.5 rounds up
    // Changed in the middle of the fade: the check on green further down holds only if the tween
    // reads the colour again and replaces nothing but alpha.
    colour.g = 1.0f;
    Run(0.25f);
    EXPECT_EQ(counter, 5);
    EXPECT_NEAR(euler.y, 360.0f, 1e-3f);
    EXPECT_NEAR(spin.z, 360.0f, 1e-3f);
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 1.0f);
    Run(0.5f);
    EXPECT_EQ(counter, 10);
    // The end stays at 370 and is not wrapped back to 10.
    EXPECT_NEAR(euler.y, 370.0f, 1e-3f);
    EXPECT_NEAR(spin.z, 720.0f, 1e-3f);
    // Rounding to whole numbers must not make the counter step backwards.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], shown[i - 1]);
    }
}

TEST_F(TweenTest, HandlesNeverDangle) {
    TweenHandle empty;
    EXPECT_FALSE(empty.IsActive());
    // Setters on an empty handle do nothing but still return a handle, so the chain goes on.
    empty.SetEase(Ease::InQuad).SetDelay(1.0f).OnComplete([] {});
    empty.Kill(true);
    EXPECT_EQ(empty.Duration(), 0.0f);

    // Both are declared outside the block because they are used after the manager is destroyed.
    TweenHandle survivor;
    int calls = 0;
    {
        TweenManager shortLived;
        survivor =
            shortLived.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnKill([&] { ++calls; });
        shortLived.Update(0.1f, 0.1f);
    }
    EXPECT_FALSE(survivor.IsActive());
    survivor.Complete();
    // Neither the destruction of the manager nor the later Complete runs the kill callback.
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DefaultManagerFactories) {
    float v = 0.0f;
    // The static factory puts the tween on the manager that Tweens::Default() returns, so that one
    // has to be stepped.
    TweenHandle tween =
        Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Default().Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    // The default manager outlives the test while the setter refers to a local variable. The count
    // of 0 below also needs other tests in the same process to clean up their default tweens.
    tween.Kill();
    EXPECT_EQ(Tweens::Default().ActiveCount(), 0u);
}

}  // namespace
