/*
 * Plays UI animation assets on a clock the tests step by hand and checks the values they leave on
 * objects. A test builds an asset from JSON or loads one by name, hands it to AnimationExtensions
 * with an object, advances the runtime and reads scale, alpha, colour or position at chosen
 * moments. The fixture resets the runtime and the asset cache before and after a test, so neither
 * timelines nor loaded assets carry over. It also collects logged warnings and errors, which the
 * tests for skipped entries and bad fields read back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/animation_base.h"
#include "framework/ui/animation_extensions.h"
#include "framework/ui/animation_play.h"
#include "framework/ui/animation_start_position.h"

namespace Utilities::UI {
namespace {

using Engine::Object;
using Engine::Runtime;
using ::testing::HasSubstr;

// The lengths passed to Run are multiples of this step, so a check falls on the moment it names
// and not somewhere within a step.
constexpr float kStep = 0.05f;

class AnimationPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        AnimationBase::ClearCache();
        // The sink captures this, so it must not outlive the fixture; TearDown takes it out before
        // anything else. The line arrives as a view, and emplace_back makes a string of it that
        // can be kept after the call.
        Engine::Logger::SetSink([this](Engine::LogLevel level, std::string_view line) {
            if (level >= Engine::LogLevel::Warning) {
                warnings.emplace_back(line);
            }
        });
    }
    void TearDown() override {
        Engine::Logger::SetSink({});
        Runtime::Reset();
        AnimationBase::ClearCache();
    }
    // Advances the runtime by whole steps, so a length between two steps is rounded up. Adding
    // 0.05 again and again gathers float error; without the 1e-4 margin a sum that ends just short
    // of the target would cost one more step. Run(0.5f) makes ten steps.
    static void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kStep) {
            Runtime::Step(kStep);
        }
    }
    // Uses EXPECT and not ASSERT because ASSERT returns without a value and does not compile in a
    // function that returns one. A bad asset is therefore reported with the reader's error text,
    // and the test goes on with whatever was read.
    static Animation Asset(const nlohmann::json& json) {
        Animation asset;
        std::string error;
        EXPECT_TRUE(AnimationBase::FromJson(json, "test", asset, &error)) << error;
        return asset;
    }
    // Makes the value at a given time easy to state: half the duration gives half the way. An
    // entry without an ease keeps OutQuad, as the test of bad fields shows, and would be further
    // along by then. Any ease already in the entry is replaced.
    static nlohmann::json Linear(nlohmann::json entry) {
        entry["ease"] = "Linear";
        return entry;
    }

    // Lines of level Warning and above in the order they were logged, so errors land here too.
    std::vector<std::string> warnings;
};

// An entry without a join key joins the one before it. Scale and Fade therefore share the first
// second, and Color, with join false, takes the second from 1 to 2.
TEST_F(AnimationPlayerTest, JoinedEntriesRunTogetherAndAnAppendedOneAfterThem) {
    Object& o = Object::Create("Panel");
    auto& text = o.AddComponent<Engine::UI::Text>();
    const Animation asset = Asset({{"animations",
                                    {Linear({{"animationType", "Scale"},
                                             {"duration", 1},
                                             {"enableFrom", true},
                                             {"scaleFrom", {0, 0, 0}},
                                             {"scaleTo", {2, 2, 2}}}),
                                     Linear({{"animationType", "Fade"},
                                             {"duration", 1},
                                             {"enableFrom", true},
                                             {"fadeFrom", 0},
                                             {"fadeTo", 1}}),
                                     Linear({{"animationType", "Color"},
                                             {"join", false},
                                             {"duration", 1},
                                             {"enableFrom", true},
                                             {"colorFrom", {0, 0, 0, 1}},
                                             {"colorTo", {1, 1, 1, 1}}})}}});
    int completed = 0;
    AnimationExtensions::AnimationPlay(o, &asset, [&] { ++completed; });
    // The panel was created without a CanvasGroup. Building the timeline adds it for the Fade
    // entry, so it can be fetched before the first step but not before AnimationPlay.
    auto* group = o.GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_NE(group, nullptr);

    Run(0.5f);
    EXPECT_NEAR(o.localScale.x, 1.0f, 1e-3f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(text.color.r, 0.0f, 1e-3f) << "the appended entry waits for the joined pair";

    // Now at 1.5 seconds: the joined pair has ended and holds its end values, while the colour is
    // halfway through its own second. The callback belongs to the whole timeline, so it has not
    // run yet.
    Run(1.0f);
    EXPECT_NEAR(o.localScale.x, 2.0f, 1e-3f);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-3f);
    EXPECT_NEAR(text.color.r, 0.5f, 1e-3f);
    EXPECT_EQ(completed, 0);

    // Ends at 2.1 seconds, a little past the timeline's 2, so rounding in the step sum cannot hold
    // back the completion.
    Run(0.6f);
    EXPECT_NEAR(text.color.r, 1.0f, 1e-3f);
    EXPECT_EQ(completed, 1);
}

// The first asset plays as an interval from 0 to 0.5, then the scale from 0.5 to 1.5 with the fade
// joined to it from 0.5 to 1. An entry's delay thus also moves the entries that join it.
TEST_F(AnimationPlayerTest, EntryDelayIsAnIntervalBeforeTheEntry) {
    Object& o = Object::Create("Panel");
    Object& joinedDelay = Object::Create("Badge");
    const Animation asset = Asset({{"animations",
                                    {Linear({{"animationType", "Scale"},
                                             {"duration", 1},
                                             {"delay", 0.5},
                                             {"join", false},
                                             {"enableFrom", true},
                                             {"scaleFrom", {0, 0, 0}},
                                             {"scaleTo", {1, 1, 1}}}),
                                     Linear({{"animationType", "Fade"},
                                             {"duration", 0.5},
                                             {"enableFrom", true},
                                             {"fadeFrom", 0},
                                             {"fadeTo", 1}})}}});
    // A joined entry joins the interval its own delay added, so it starts with that interval.
    const Animation joined = Asset({{"animations",
                                     {Linear({{"animationType", "Scale"},
                                              {"duration", 1},
                                              {"delay", 0.5},
                                              {"enableFrom", true},
                                              {"scaleFrom", {0, 0, 0}},
                                              {"scaleTo", {1, 1, 1}}})}}});
    AnimationExtensions::AnimationPlay(o, &asset);
    AnimationExtensions::AnimationPlay(joinedDelay, &joined);
    auto* group = o.GetComponent<Engine::UI::CanvasGroup>();
    Run(0.5f);
    EXPECT_NEAR(o.localScale.x, 0.0f, 1e-3f) << "the appended scale waits for its interval";
    EXPECT_NEAR(group->alpha, 0.0f, 1e-3f) << "joined to the scale, the fade starts with it";
    EXPECT_NEAR(joinedDelay.localScale.x, 0.5f, 1e-3f);
    // At 0.75 seconds both entries have run for 0.25: a quarter of the one second scale, but half
    // of the 0.5 second fade.
    Run(0.25f);
    EXPECT_NEAR(o.localScale.x, 0.25f, 1e-3f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
}

TEST_F(AnimationPlayerTest, AssetAndCallerDelaysAddUp) {
    struct Case {
        float assetDelay, callerDelay, start;
    };
    for (const Case c : {Case{0.2f, 0.3f, 0.5f}, Case{0.0f, 0.0f, 0.0f}, Case{0.4f, 0.0f, 0.4f}}) {
        SCOPED_TRACE(testing::Message() << c.assetDelay << " + " << c.callerDelay);
        // SetUp runs once for the whole test, so the loop resets the runtime itself to give each
        // case a fresh start.
        Runtime::Reset();
        Object& o = Object::Create("Panel");
        const Animation asset = Asset({{"delay", c.assetDelay},
                                       {"animations",
                                        {Linear({{"animationType", "Scale"},
                                                 {"duration", 1},
                                                 {"enableFrom", true},
                                                 {"scaleFrom", {0, 0, 0}},
                                                 {"scaleTo", {1, 1, 1}}})}}});
        auto timeline = AnimationExtensions::AnimationPlay(o, &asset, {}, c.callerDelay);
        EXPECT_NEAR(timeline.Get()->Delay(), c.start, 1e-5f);
        // Stops one step before the start to see that nothing has moved yet, then takes that last
        // step. With no delay the extra step would already belong to the animation, and the final
        // check would find 0.55 instead of 0.5.
        if (c.start > 0.0f) {
            Run(c.start - kStep);
            EXPECT_NEAR(o.localScale.x, 0.0f, 1e-3f);
            Run(kStep);
        }
        Run(0.5f);
        EXPECT_NEAR(o.localScale.x, 0.5f, 1e-3f);
    }
}

// The same looping asset is used in two ways: AnimationPlay repeats it until it is killed, while
// Hide plays a single pass, deactivates the object and only then calls back.
TEST_F(AnimationPlayerTest, LoopingIdleRunsUntilStoppedAndItsHidePlaysOnceAndDeactivates) {
    const auto idle = AnimationBase::Find("IdlePulse");
    ASSERT_NE(idle, nullptr);
    Object& o = Object::Create("Button");
    auto timeline = AnimationExtensions::AnimationPlay(o, idle.get());
    Run(30.0f);
    EXPECT_TRUE(timeline.IsPlaying()) << "an endless loop is still going";
    EXPECT_GT(timeline.CompletedLoops(), 10);
    timeline.Kill();
    // Kill leaves the scale wherever the loop had brought it. That value depends on the moment, so
    // it is noted and compared and not written out as a number.
    const glm::vec3 stoppedAt = o.localScale;
    Run(1.0f);
    EXPECT_EQ(o.localScale, stoppedAt);

    int completed = 0;
    AnimationExtensions::Hide(o, idle.get(), [&] {
        EXPECT_FALSE(o.ActiveSelf()) << "the object is deactivated before the callback";
        ++completed;
    });
    // Long enough for one pass of the hide. The scale stays at 1.06, where that pass ends, and is
    // not put back to its earlier value.
    Run(0.7f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_NEAR(o.localScale.x, 1.06f, 1e-3f);
    // More than 10 loops in 30 seconds means that one loop takes less than 3 seconds, so a
    // repeated pass would have ended by now and raised the count.
    Run(3.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(o.localScale.x, 1.06f, 1e-3f) << "no repetition after the hide";
}

TEST_F(AnimationPlayerTest, HideIgnoresEntryDelays) {
    Object& o = Object::Create("Panel");
    const Animation asset = Asset({{"animations",
                                    {Linear({{"animationType", "Scale"},
                                             {"duration", 0.5},
                                             {"delay", 2},
                                             {"enableFrom", true},
                                             {"scaleFrom", {1, 1, 1}},
                                             {"scaleTo", {0, 0, 0}}})}}});
    bool done = false;
    AnimationExtensions::Hide(o, &asset, [&] { done = true; });
    // If the entry's delay counted, the hide would end at 2 + 0.5 = 2.5 seconds. Done after 0.6 is
    // possible only with the delay left out.
    Run(0.6f);
    EXPECT_TRUE(done);
}

// The panel behaviour's creation position, as the UI manager's panels give it.
class PanelProbe : public Engine::Component, public AnimationStartPosition {
public:
    // Differs from the place the test gives the rectangle, so the result shows which of the two
    // the move started from.
    glm::vec3 StartPos() const override { return {100.0f, 50.0f, 0.0f}; }
};

TEST_F(AnimationPlayerTest, RelativeMoveStartsFromPanelStartPositionPlusMoveFrom) {
    Object& o = Object::Create("Panel");
    auto& rect = o.AddComponent<Engine::UI::RectTransform>();
    o.AddComponent<PanelProbe>();
    rect.SetAnchoredPosition3D({500.0f, 500.0f, 0.0f});  // wherever it is now
    const nlohmann::json move = Linear({{"animationType", "Move"},
                                        {"duration", 1},
                                        {"relative", true},
                                        {"moveLocal", true},
                                        {"enableFrom", true},
                                        {"moveFrom", {0, -300, 0}},
                                        {"moveTo", {0, 300, 0}}});
    const Animation asset = Asset({{"animations", {move}}});
    AnimationExtensions::AnimationPlay(o, &asset);
    // The start is 100 + 0 and 50 - 300 = -250, and it is set as soon as the animation is played,
    // before any step. The rectangle's own 500, 500 plays no part.
    EXPECT_EQ(rect.AnchoredPosition3D(), glm::vec3(100.0f, -250.0f, 0.0f));
    Run(1.1f);
    // A relative moveTo is added to the start of the move: -250 + 300 = 50, which brings the panel
    // back to its creation position.
    EXPECT_NEAR(rect.AnchoredPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 50.0f, 1e-3f);

    // Without the panel behaviour the start is the rectangle's own position plus moveFrom.
    Object& plain = Object::Create("Badge");
    auto& plainRect = plain.AddComponent<Engine::UI::RectTransform>();
    plainRect.SetAnchoredPosition({20.0f, 30.0f});
    // The asset is shared between objects, and the start is worked out for the object it is played
    // on: 30 - 300 = -270.
    AnimationExtensions::AnimationPlay(plain, &asset);
    EXPECT_EQ(plainRect.AnchoredPosition(), glm::vec2(20.0f, -270.0f));
}

// Calls HandleTween directly, which makes the tween of one entry without a timeline around it. Its
// result tests true when there was something to animate and false when the entry was skipped.
TEST_F(AnimationPlayerTest, FadeAddsOneTransparencyGroupWhenMissing) {
    Object& o = Object::Create("Panel");
    AnimationBase::Animation fade;
    fade.animationType = UIAnimationType::Fade;
    fade.enableFrom = true;
    fade.fadeFrom = 0.25f;
    fade.fadeTo = 1.0f;
    fade.duration = 0.5f;
    ASSERT_TRUE(AnimationExtensions::HandleTween(o, fade));
    ASSERT_EQ(o.GetComponents<Engine::UI::CanvasGroup>().size(), 1u);
    // With enableFrom the start value is written when the tween is made, so no step is needed
    // before this check.
    EXPECT_FLOAT_EQ(o.GetComponent<Engine::UI::CanvasGroup>()->alpha, 0.25f);
    AnimationExtensions::HandleTween(o, fade);
    EXPECT_EQ(o.GetComponents<Engine::UI::CanvasGroup>().size(), 1u) << "an existing group is reused";
    Run(0.6f);
    EXPECT_FLOAT_EQ(o.GetComponent<Engine::UI::CanvasGroup>()->alpha, 1.0f);

    // A mesh has no alpha of its own to fade: the entry is skipped, loudly, and no group is added.
    Object& cube = Object::Create("Cube");
    cube.AddComponent<Engine::MeshRenderer>();
    EXPECT_FALSE(AnimationExtensions::HandleTween(cube, fade));
    EXPECT_EQ(cube.GetComponent<Engine::UI::CanvasGroup>(), nullptr);
    // Must be an ASSERT: calling back() on an empty vector below is undefined.
    ASSERT_FALSE(warnings.empty());
    EXPECT_THAT(warnings.back(), HasSubstr("mesh"));
}

// Color finds no text and Move no rectangle on this object, so only the Scale entry can play.
// Position must stay untouched as well, which the last check covers.
TEST_F(AnimationPlayerTest, EntriesWithNothingToChangeAreSkippedAndTheRestPlays) {
    Object& o = Object::Create("Plain");  // no text, no rectangle
    const Animation asset = Asset(
        {{"animations",
          {{{"animationType", "Color"}, {"duration", 1}, {"enableFrom", true}, {"colorTo", {1, 0, 0, 1}}},
           {{"animationType", "Move"}, {"duration", 1}, {"join", false}, {"moveTo", {5, 5, 5}}},
           Linear({{"animationType", "Scale"}, {"duration", 1}, {"join", false}, {"scaleTo", {2, 2, 2}}})}}});
    EXPECT_FALSE(AnimationExtensions::HandleTween(o, asset.animations[0]));
    EXPECT_FALSE(AnimationExtensions::HandleTween(o, asset.animations[1]));
    bool done = false;
    auto timeline = AnimationExtensions::AnimationPlay(o, &asset, [&] { done = true; });
    // With the skipped entries kept as gaps the timeline would run for 3 seconds, one for Color
    // and one each for Move and Scale, which do not join. It holds one element of 1 second
    // instead.
    EXPECT_EQ(timeline.GetSequence()->ElementCount(), 1u);
    EXPECT_FLOAT_EQ(timeline.Duration(), 1.0f) << "skipped entries take no time";
    Run(1.1f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(o.localScale.x, 2.0f);
    EXPECT_EQ(o.localPosition, glm::vec3(0.0f));
}

TEST_F(AnimationPlayerTest, CustomCurveShapesTheProgress) {
    Object& o = Object::Create("Panel");
    const Animation asset = Asset(
        {{"animations",
          {{{"animationType", "Scale"},
            {"animationEaseType", "AnimationCurve"},
            {"curve",
             {{"interpolation", "Linear"},
              {"keys",
               {{{"time", 0}, {"value", 0}}, {{"time", 0.5}, {"value", 1}}, {{"time", 1}, {"value", 1}}}}}},
            {"duration", 1},
            {"enableFrom", true},
            {"scaleFrom", {0, 0, 0}},
            {"scaleTo", {1, 1, 1}}}}}});
    AnimationExtensions::AnimationPlay(o, &asset);
    Run(0.25f);
    EXPECT_NEAR(o.localScale.x, 0.5f, 1e-3f);
    Run(0.35f);
    EXPECT_NEAR(o.localScale.x, 1.0f, 1e-3f);
}

TEST_F(AnimationPlayerTest, UnscaledTimelinesIgnoreTheTimeScale) {
    Object& scaled = Object::Create("Scaled");
    Object& unscaled = Object::Create("Unscaled");
    const nlohmann::json entry = Linear({{"animationType", "Scale"},
                                         {"duration", 1},
                                         {"enableFrom", true},
                                         {"scaleFrom", {0, 0, 0}},
                                         {"scaleTo", {1, 1, 1}}});
    const Animation real = Asset({{"unscaledTime", true}, {"animations", {entry}}});
    const Animation game = Asset({{"unscaledTime", false}, {"animations", {entry}}});
    AnimationExtensions::AnimationPlay(unscaled, &real);
    AnimationExtensions::AnimationPlay(scaled, &game);
    // The time scale is global, so it acts on both timelines at once. With 0 the game clock stands
    // still while the steps go on, and only the timeline with unscaledTime moves.
    Engine::Time::SetTimeScale(0.0f);
    Run(0.5f);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(unscaled.localScale.x, 0.5f, 1e-3f);
    EXPECT_NEAR(scaled.localScale.x, 0.0f, 1e-3f);
}

// Two kinds of trouble are told apart. A bad value or an unknown key costs a warning, and the rest
// of the entry is still read; a wrong JSON shape makes FromJson return false with an error text.
TEST_F(AnimationPlayerTest, AssetReadingReportsBadFieldsAndRefusesWrongShapes) {
    Animation asset;
    std::string error;
    EXPECT_TRUE(AnimationBase::FromJson(
        {{"animations",
          {{{"animationType", "Wobble"}, {"ease", "OutBackwards"}, {"fadeTO", 1}, {"duration", 0.5}}}}},
        "Panel", asset, &error));
    ASSERT_EQ(asset.animations.size(), 1u);
    EXPECT_EQ(asset.animations[0].animationType, UIAnimationType::Fade) << "a bad value keeps the default";
    EXPECT_EQ(asset.animations[0].ease, Engine::Ease::OutQuad);
    EXPECT_FLOAT_EQ(asset.animations[0].duration, 0.5f);
    // The unknown key is reported ahead of the two bad values, and the checks below depend on that
    // order. The ASSERT also guards the indexing.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_THAT(warnings[0], HasSubstr("fadeTO"));
    EXPECT_THAT(warnings[1], HasSubstr("animationType"));
    EXPECT_THAT(warnings[2], HasSubstr("ease"));

    // An asset must be an object at the top, and its animations must not be a number.
    EXPECT_FALSE(AnimationBase::FromJson(nlohmann::json::array(), "Panel", asset, &error));
    EXPECT_FALSE(AnimationBase::FromJson({{"animations", 3}}, "Panel", asset, &error));
    EXPECT_THAT(error, HasSubstr("animations"));
    // A name that climbs out of the folder gives null, just like a name for which there is no
    // asset.
    EXPECT_EQ(AnimationBase::Find("../Resources/Settings/Settings"), nullptr);
    EXPECT_EQ(AnimationBase::Find("NoSuchAnimation"), nullptr);
}

TEST_F(AnimationPlayerTest, StandardAssetsLoad) {
    for (const char* name : {"PanelShow", "PanelHide", "ButtonClick", "IdlePulse"}) {
        SCOPED_TRACE(name);
        const auto asset = AnimationBase::Find(name);
        ASSERT_NE(asset, nullptr);
        EXPECT_FALSE(asset->animations.empty());
        // Compares the pointers and not the contents: a second Find has to return the very same
        // asset. SetUp clears the cache, so the first Find of each name here does load it.
        EXPECT_EQ(AnimationBase::Find(name), asset) << "loaded once and shared";
    }
    // The message is evaluated only when the check fails, and then there is at least one warning
    // for front() to return.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    const auto show = AnimationBase::Find("PanelShow");
    EXPECT_EQ(show->animations[0].ease, Engine::Ease::OutBack);
    EXPECT_EQ(show->animations[0].scaleFrom, glm::vec3(0.8f, 0.8f, 1.0f));
    EXPECT_EQ(show->animations[1].animationType, UIAnimationType::Fade);
}

TEST_F(AnimationPlayerTest, ComponentPlaysItsAssetWhenItStartsAndAnimatorsPlayAssetsByTrigger) {
    RegisterAnimationComponents();
    Object& o = Object::Create("Panel");
    // The component starts with the first step and not when it is added. Its asset name and the
    // listener can therefore still be set here, in time for the play.
    auto& play = o.AddComponent<AnimationPlay>();
    play.Deserialize({{"anim", "PanelShow"}});
    int completed = 0;
    play.onComplete.AddListener([&] { ++completed; });
    Run(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(o.localScale.x, 1.0f, 1e-3f);

    Object& button = Object::Create("Button");
    auto& animator = button.AddComponent<Engine::UI::Animator>();
    // The next field chains states: when ButtonClick has ended, the animator goes on to Idle
    // without another trigger.
    animator.Deserialize({{"states",
                           {{{"trigger", "Click"}, {"clip", "ButtonClick"}, {"next", "Idle"}},
                            {{"trigger", "Idle"}, {"clip", "IdlePulse"}}}}});
    EXPECT_TRUE(animator.SetTrigger("Click"));
    Run(0.1f);
    EXPECT_LT(button.localScale.x, 1.0f) << "the click punch shrinks first";
    // Now 0.4 seconds after the trigger: the click clip is over and the idle clip has taken its
    // place, playing.
    Run(0.3f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_TRUE(animator.Playing().IsPlaying());
    EXPECT_FALSE(animator.SetTrigger("Missing"));
    EXPECT_THAT(warnings.back(), HasSubstr("Missing"));
    button.SetActive(false);
    EXPECT_FALSE(animator.Playing().IsActive()) << "deactivating stops the clip";
}

}  // namespace
}  // namespace Utilities::UI
