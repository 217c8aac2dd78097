/*
 * Checks the scale a fitter works out for a given screen, first as a plain calculation and then as
 * applied to its object over several frames. Runtime and input are global state, so each test
 * resets what it touched to keep it out of the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "gameplay/pile/camera_fitter.h"

namespace {

struct FitCase {
    float screenWidth, screenHeight, maxSize, expected;
};

TEST(CameraFitterTest, ScalesByTheAspectRatioCappedAtANonZeroMaxSize) {
    Engine::Runtime::Reset();
    Engine::Object& panel = Engine::Object::Create("Word Bar");
    CameraFitter& fitter = panel.AddComponent<CameraFitter>();
    fitter.referenceWidth = 1080.0f;
    fitter.referenceHeight = 1920.0f;
    fitter.referenceSize = 1.0f;
    // The fit is the screen's aspect over the reference's: 1080/2400 = 0.45 against 1080/1920 =
    // 0.5625 gives 0.8. A maxSize of 0 means no cap.
    const FitCase cases[] = {
        {720.0f, 1280.0f, 0.0f, 1.0f},      // same shape as the reference
        {1080.0f, 2400.0f, 0.0f, 0.8f},     // a taller phone shrinks the panel
        {1280.0f, 720.0f, 0.0f, 3.1605f},   // a landscape window grows it
        {720.0f, 1280.0f, 0.008f, 0.008f},  // the word bar's cap
        {1080.0f, 2400.0f, 2.0f, 0.8f},     // a cap above the fit changes nothing
    };
    for (const FitCase& c : cases) {
        EXPECT_NEAR(fitter.TargetScale(c.screenWidth, c.screenHeight, c.maxSize), c.expected, 1e-3f)
            << c.screenWidth << "x" << c.screenHeight << " max " << c.maxSize;
    }
    Engine::Runtime::Reset();
}

TEST(CameraFitterTest, FitTweensTheScaleAfterTheFrame) {
    Engine::Runtime::Reset();
    Engine::Input::Main().SetWindowSize(1080, 2400);
    Engine::Object& panel = Engine::Object::Create("Word Bar");
    CameraFitter& fitter = panel.AddComponent<CameraFitter>();
    // No reference fields are set here, so the expected 0.8 rests on the component's defaults.
    fitter.Fit(0.25f, 0.0f);
    // Twenty steps of 0.02 run 0.4 seconds before the scale is read.
    for (int i = 0; i < 20; ++i) {
        Engine::Runtime::Step(0.02f);
    }
    EXPECT_NEAR(panel.localScale.x, 0.8f, 1e-4f);
    EXPECT_NEAR(panel.localScale.z, 0.8f, 1e-4f);
    Engine::Input::Main().Reset();
    Engine::Runtime::Reset();
}

}  // namespace
