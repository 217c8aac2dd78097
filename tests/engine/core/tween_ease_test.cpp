/*
 * Checks the easing functions and the keyed curves that turn tween progress into a shaped value.
 * The ease tests call EvaluateEase: first at and beyond the end points of the listed eases, then
 * at chosen inner points, then with a custom overshoot, and last they turn names into eases and
 * back. The curve tests build AnimationCurve objects from keys and sample them inside and outside
 * the key range. Nothing mutable is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/core/ease.h"
#include "engine/core/ease_curve.h"

namespace {

using Engine::AnimationCurve;
using Engine::Ease;
using Engine::EvaluateEase;

// The end point test and the name test both loop over this list. An ease missing here is skipped
// by both without a failure, so a new ease has to be added by hand.
constexpr Ease kAllEases[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease ease : kAllEases) {
        // Puts the name of the ease into failure messages, as the checks below read the same on
        // every pass of the loop.
        SCOPED_TRACE(std::string(Engine::EaseName(ease)));
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-5f);
        // Outside 0..1 the progress is clamped, so a late frame never overshoots the end.
        EXPECT_NEAR(EvaluateEase(ease, 1.5f), 1.0f, 1e-5f);
        EXPECT_NEAR(EvaluateEase(ease, -0.5f), 0.0f, 1e-5f);
    }
}

TEST(EaseTest, KnownValuesInside) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // At 0.5 an In curve and its Out curve add up to 1, because Out is In mirrored: InSine
    // 0.2928932 + OutSine 0.7071068. InOut curves are symmetric about 0.5, so InOutQuad is sampled
    // on both halves: 2 * 0.25^2 = 0.125 and 1 - 0.125 = 0.875. InBack dips below 0 and OutBack
    // rises above 1, so results must not be clamped to 0..1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.5f, 0.5f},       {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},    {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f)
            << Engine::EaseName(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, OvershootChangesOnlyTheBackCurves) {
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-5f);  // no overshoot: a plain cubic
    // A larger overshoot lifts the curve further above its end value than the default one does.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.5f, 3.0f), EvaluateEase(Ease::OutBack, 0.5f));
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 0.5f, 3.0f), 0.75f);
}

TEST(EaseTest, NamesReadBack) {
    for (Ease ease : kAllEases) {
        // The lookup returns an optional, so this comparison also fails when the name isn't found
        // at all.
        EXPECT_EQ(Engine::EaseFromName(Engine::EaseName(ease)), ease);
    }
    EXPECT_EQ(Engine::EaseName(Ease::OutQuad), "OutQuad");
    // Names match by exact case, and an unknown or empty name gives an empty optional instead of
    // some default ease.
    EXPECT_FALSE(Engine::EaseFromName("outquad").has_value());
    EXPECT_FALSE(Engine::EaseFromName("").has_value());
}

TEST(AnimationCurveTest, LinearAndHermiteSegments) {
    const AnimationCurve linear = AnimationCurve::Linear();
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.25f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut();
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // smoothstep

    // A rise and fall, with the keys given out of order.
    const AnimationCurve bump({{1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 2.0f}},
                              AnimationCurve::Interpolation::Linear);
    // Halfway between the keys at 0 and 0.5, so halfway from 0 to 2. This holds only if the
    // constructor puts the keys in time order.
    EXPECT_FLOAT_EQ(bump.Evaluate(0.25f), 1.0f);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.75f), 1.0f);

    // Tangents shape a Hermite segment: slope 1 at both ends of 0..1 is the straight line.
    const AnimationCurve straight({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    EXPECT_NEAR(straight.Evaluate(0.3f), 0.3f, 1e-6f);
}

TEST(AnimationCurveTest, OutsideTheKeysAndWithoutKeys) {
    // Before the first key and after the last one the curve holds that key's value and does not
    // extend the slope.
    const AnimationCurve curve({{0.2f, 0.5f}, {0.8f, 0.9f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.9f);
    const AnimationCurve single({{0.5f, 0.7f}});
    EXPECT_FLOAT_EQ(single.Evaluate(0.1f), 0.7f);
    EXPECT_FLOAT_EQ(single.Evaluate(0.9f), 0.7f);
    // A curve without keys returns its input, so a default one behaves like linear easing.
    const AnimationCurve empty;
    EXPECT_FLOAT_EQ(empty.Evaluate(0.4f), 0.4f);
}

}  // namespace
