/*
 * Drives scene switching, the loading screen, the fader and a few small scene components in fixed
 * steps of 1/60 s, so timings can be checked as numbers. A load requested through SceneLoader
 * opens the "Loading" scene, whose LoadingScreen brings in the target and turns its progress into
 * a bar and a percentage; with the loading fade on, Fader puts black over both switches. The
 * fixture registers empty scenes with a preparation of known length and records name, time and
 * overlay alpha at each activation. Tests choose fade, delay and piece count before calling Load,
 * then step frames and compare the records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/assets/prefabs.h"
#include "engine/assets/scene_data.h"
#include "engine/assets/unused_assets.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "framework/core/framework_fixture.h"
#include "framework/scenes/bl_loading_utils.h"
#include "framework/scenes/dont_destroy.h"
#include "framework/scenes/fader.h"
#include "framework/scenes/loading_screen.h"
#include "framework/scenes/memory_cleaner.h"
#include "framework/scenes/scene_components.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/self_destroy.h"

namespace {

using ::testing::ElementsAre;
using Utilities::Fader;
using Utilities::LoadingScreen;
using Utilities::SceneLoader;

constexpr float kStep = 1.0f / 60.0f;

class ScenesTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The loader's two scene names are static, so whatever an earlier test left in them has to
        // be overwritten here.
        SceneLoader::targetScene.clear();
        SceneLoader::loadingScene = "Loading";
        // The delay is read when the scene is built, not when it is registered, so a test can
        // still set it after SetUp as long as it does so before the load.
        Engine::SceneManager::RegisterScene("Loading", [this](Engine::Scene&) {
            auto& screen = Engine::Object::Create("LoadingScreen").AddComponent<LoadingScreen>();
            screen.fakeDelayAfterLoad = fakeDelayAfterLoad;
        });
        for (const char* name : {"Start", "Target", "Other"}) {
            Engine::SceneManager::RegisterScene(name, [](Engine::Scene&) {});
        }
        // The targets take four pieces of preparation, one a frame.
        Engine::SceneManager::SetPreparationBudget(0.0);
        // Each preparation gets its own counter starting at 0, while targetPieces is read through
        // the fixture on every call. With 4 pieces the calls return 0.25, 0.5, 0.75 and 1.0.
        for (const char* name : {"Target", "Other"}) {
            Engine::SceneManager::RegisterPreparer(name, [this] {
                return [this, pieces = 0]() mutable {
                    return static_cast<float>(++pieces) / static_cast<float>(targetPieces);
                };
            });
        }
        Engine::SceneManager::AddActivatedListener([this](const std::string& name) {
            activated.push_back(name);
            activatedAt.push_back(Engine::Time::Elapsed());
            overlayAtActivation.push_back(Fader::OverlayColour().a);
        });
        Engine::SceneManager::LoadScene("Start");
        Frames(1);
        // Opening "Start" was recorded as well; it is dropped so that index 0 in the lists is the
        // first activation a test causes.
        activated.clear();
        activatedAt.clear();
        overlayAtActivation.clear();
    }
    void TearDown() override {
        // The budget is set through a static call and is not part of the fixture, so the zero from
        // SetUp must not carry over into later tests.
        Engine::SceneManager::SetPreparationBudget(0.008);
        FrameworkFixture::TearDown();
    }
    static void SetLoadingFade(bool on) { Utilities::SettingsManagerBase::ins()->settings.LoadingFade = on; }
    static LoadingScreen* Screen() { return Engine::SceneManager::FindObjectOfType<LoadingScreen>(); }

    float fakeDelayAfterLoad = 0.0f;
    int targetPieces = 4;
    // The three lists grow together, one entry per activation, so the same index describes the
    // same switch in all of them.
    std::vector<std::string> activated;
    std::vector<double> activatedAt;
    std::vector<float> overlayAtActivation;
};

TEST_F(ScenesTest, WithoutFadeTheLoadingSceneOpensInTheSameFrameAndTheTargetFollowsTheDelay) {
    SetLoadingFade(false);
    fakeDelayAfterLoad = 0.2f;
    SceneLoader::Load("Target");
    EXPECT_EQ(SceneLoader::targetScene, "Target");
    Frames(1);
    EXPECT_THAT(activated, ElementsAre("Loading"));

    std::vector<std::string> shown;
    double completedAt = -1;
    // The cap of 60 frames (1 s) ends the loop if the target never activates. Four pieces and a
    // 0.2 s delay need roughly 20 frames. The screen is read before each step, while the loading
    // scene is known to be active.
    for (int i = 0; i < 60 && Engine::SceneManager::ActiveSceneName() == "Loading"; ++i) {
        const LoadingScreen* screen = Screen();
        ASSERT_NE(screen, nullptr);
        // (empty until the screen's first frame)
        if (!screen->percentLoaded.empty() && (shown.empty() || shown.back() != screen->percentLoaded)) {
            // Only changes are kept, because a value such as "100%" stays up for the length of the
            // delay.
            shown.push_back(screen->percentLoaded);
        }
        // Keeps the time of the first frame seen as completed; the negative start value marks it
        // as not yet set.
        if (screen->progressCompleted && completedAt < 0) {
            completedAt = Engine::Time::Elapsed();
        }
        Frames(1);
    }
    EXPECT_THAT(activated, ElementsAre("Loading", "Target"));
    EXPECT_THAT(shown, ElementsAre("0%", "25%", "50%", "75%", "100%"));
    // Ready, one frame, then the 0.2 s delay: activation follows without any fade.
    ASSERT_GE(completedAt, 0);
    // Accepts 0.2 s to about 0.27 s, since completion is noticed only between frames and the delay
    // ends on a frame boundary.
    EXPECT_NEAR(activatedAt[1] - completedAt, 0.2 + 2 * kStep, 2 * kStep);
    EXPECT_THAT(overlayAtActivation, ElementsAre(0.0f, 0.0f));
}

TEST_F(ScenesTest, BarAndPercentFollowTheLoadProgress) {
    // The bar is progress / 0.9 held within 0 to 1: 0.45 gives 0.5, 1.0 would give 1.11 and is cut
    // to 1, and -0.1 becomes 0. The 0.575 row is not a tie: as a float it lies slightly below
    // 0.575, so it is just under 57.5 percent and rounds to 57. Multiplying by 100 in float would
    // round it up to 57.5 and give 58.
    struct Case {
        float progress;
        float bar;
        const char* text;
    } cases[] = {
        {0.0f, 0.0f, "0%"},   {0.45f, 0.5f, "50%"}, {0.5625f, 0.625f, "62%"}, {0.5175f, 0.575f, "57%"},
        {0.9f, 1.0f, "100%"}, {1.0f, 1.0f, "100%"}, {-0.1f, 0.0f, "0%"},
    };
    for (const auto& c : cases) {
        const float bar = LoadingScreen::BarFor(c.progress);
        EXPECT_NEAR(bar, c.bar, 1e-6f) << c.progress;
        // The text is made from the table's bar, not the computed one, so a tiny error in the
        // division cannot push a half such as 0.625 to either side.
        EXPECT_EQ(LoadingScreen::PercentText(c.bar), c.text) << c.bar;
    }
    // Halves go to the even neighbour.
    EXPECT_EQ(LoadingScreen::PercentText(0.625f), "62%");
    // Both values are exact in binary, so these are true ties: 62.5 goes down to 62 and 37.5 goes
    // up to 38.
    EXPECT_EQ(LoadingScreen::PercentText(0.375f), "38%");
}

TEST_F(ScenesTest, FadeInReachesBlackAfterItsDurationAndCompletesOnce) {
    Fader& fader = *Fader::ins();
    int completions = 0;
    fader.FadeIn(0.4f, [&] { ++completions; });
    EXPECT_TRUE(fader.IsFading());
    // A steady fade has reached about 0.35 / 0.4 = 0.875 here; the window of 0.8 to 1 leaves room
    // for one frame more or less.
    Frames(21);  // 0.35 s
    EXPECT_EQ(completions, 0);
    EXPECT_GT(fader.currentColor.a, 0.8f);
    EXPECT_LT(fader.currentColor.a, 1.0f);
    Frames(6);  // 0.45 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fader.currentColor, Fader::kOpaqueBlack);
    EXPECT_FALSE(fader.IsFading());
    EXPECT_EQ(Fader::OverlayColour(), Fader::kOpaqueBlack) << "black stays drawn";
    // Another half second at full black shows that the callback is used up by its first call and
    // not repeated each frame.
    Frames(30);
    EXPECT_EQ(completions, 1);

    fader.FadeOut(0.4f);
    Frames(30);
    // A finished fade to transparent switches the component off, unlike the fade to black above,
    // which has to go on drawing.
    EXPECT_FALSE(fader.Enabled()) << "nothing is drawn once transparent";
    EXPECT_EQ(Fader::OverlayColour().a, 0.0f);
}

TEST_F(ScenesTest, FadeFormsAndTheirEdgeCases) {
    Fader& fader = *Fader::ins();
    int completions = 0;
    fader.FadeIn(0.0f, [&] { ++completions; });
    fader.FadeIn(-1.0f, [&] { ++completions; });
    Frames(5);
    EXPECT_EQ(completions, 0) << "a non-positive duration is ignored";
    EXPECT_FALSE(fader.Enabled());

    const glm::vec4 red{1, 0, 0, 0.8f};
    // The one-colour forms run between the colour and the same colour at alpha 0: From starts at
    // the colour, To ends at it. The red channel stays put, so only the opacity changes.
    fader.StartFadeFrom(red, 0.2f);
    EXPECT_EQ(fader.currentColor, red);
    EXPECT_EQ(fader.targetColor, glm::vec4(1, 0, 0, 0));
    fader.StartFadeTo(red, 0.2f);
    EXPECT_EQ(fader.currentColor, glm::vec4(1, 0, 0, 0));
    EXPECT_EQ(fader.targetColor, red);
    // The delta is a rate per second: alpha 0 to 0.8 in 0.2 s is 4.
    EXPECT_NEAR(fader.deltaColor.a, 4.0f, 1e-5f);

    // Two colours of the same alpha still arrive.
    fader.StartFadeFromTo({1, 0, 0, 1}, {0, 0, 1, 1}, 0.2f, [&] { ++completions; });
    // 20 frames are 0.33 s, well past the 0.2 s fade. Alpha stays at 1 throughout, so the end
    // cannot be recognised from alpha alone.
    Frames(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fader.currentColor, glm::vec4(0, 0, 1, 1));

    fader.SetColor({1, 1, 1, 0.5f});
    // The set colour (1, 1, 1, 0.5) is multiplied channel by channel with the blue (0, 0, 1, 1)
    // the fade ended on.
    EXPECT_EQ(Fader::OverlayColour(), glm::vec4(0, 0, 1, 0.5f)) << "texel times the current colour";
}

TEST_F(ScenesTest, WithFadesTheTargetActivatesBehindBlackAndTheScreenClearsAfterwards) {
    SetLoadingFade(true);
    SceneLoader::Load("Target");
    // 10 frames are 0.17 s, less than half of the 0.4 s fade, so no scene may have switched yet.
    Frames(10);
    EXPECT_TRUE(activated.empty()) << "the fade to black comes first";
    EXPECT_TRUE(Fader::ins()->IsFading());
    Frames(200);
    EXPECT_THAT(activated, ElementsAre("Loading", "Target"));
    EXPECT_THAT(overlayAtActivation, ElementsAre(1.0f, 1.0f)) << "both switches happen behind black";
    // The clock also includes the frame run in SetUp, which the tolerance of three frames takes
    // in.
    EXPECT_NEAR(activatedAt[0], 0.4, 3 * kStep);
    EXPECT_FALSE(Fader::ins()->IsFading());
    EXPECT_EQ(Fader::OverlayColour().a, 0.0f);
}

TEST_F(ScenesTest, WithFadesATargetReadyBeforeTheRevealIsShownWithoutTheLoadingScreen) {
    SetLoadingFade(true);
    SceneLoader::Load("Target");
    float lowestBetween = 1.0f;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        // Exactly one activation means the loading scene is open and the target is not, the only
        // stretch in which the loading screen could show through the overlay.
        if (activated.size() == 1) {
            lowestBetween = std::min(lowestBetween, Fader::OverlayColour().a);
        }
    }
    EXPECT_THAT(activated, ElementsAre("Loading", "Target"));
    EXPECT_EQ(lowestBetween, 1.0f) << "the loading screen stays behind black";
    // Ready four frames in, before the reveal's 0.1 s wait is over.
    EXPECT_NEAR(activatedAt[1] - activatedAt[0], 6 * kStep, 2 * kStep);
    EXPECT_EQ(Fader::OverlayColour().a, 0.0f);
}

TEST_F(ScenesTest, WithFadesASlowTargetIsRevealedThenFadedToBlackBeforeItActivates) {
    // Ready at about 0.3 s, while the reveal runs: the fade to black must wait for it, not cut it off
    // (and neither fade may drop the other's completion, or the target would never activate).
    targetPieces = 18;
    SetLoadingFade(true);
    SceneLoader::Load("Target");
    float lowestBetween = 1.0f;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        if (activated.size() == 1) {
            lowestBetween = std::min(lowestBetween, Fader::OverlayColour().a);
        }
    }
    EXPECT_THAT(activated, ElementsAre("Loading", "Target"));
    // An alpha of exactly 0 means the reveal ran to its end; a reveal cut short by the second fade
    // would leave a higher minimum.
    EXPECT_EQ(lowestBetween, 0.0f) << "the loading screen was seen";
    EXPECT_THAT(overlayAtActivation, ElementsAre(1.0f, 1.0f));
    // Reveal from 0.1 s to 0.5 s, then 0.4 s to black.
    EXPECT_NEAR(activatedAt[1] - activatedAt[0], 0.9, 4 * kStep);
    EXPECT_EQ(Fader::OverlayColour().a, 0.0f);
}

TEST_F(ScenesTest, ADataSceneLoadsItsNestedTemplatesInPiecesAndHoldsThemUntilActivation) {
    Engine::SceneData::Register("Game");  // the shipped game scene: a file and a dozen nested templates
    const std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(load, nullptr);
    // With activation refused, the operation stops at 0.9 and the loaded templates can be looked
    // at before the scene is built from them.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 60 && load->Progress() < 0.9f; ++i) {
        Frames(1);
        progress.push_back(load->Progress());
    }
    ASSERT_GT(progress.size(), 5u) << "one piece a frame";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.front(), 0.2f);
    EXPECT_EQ(progress.back(), 0.9f);
    EXPECT_TRUE(Engine::Prefabs::IsLoaded("Game/Camera")) << "held for the build";
    Frames(10);
    EXPECT_EQ(load->Progress(), 0.9f) << "held back";
    EXPECT_FALSE(load->IsDone());
}

TEST_F(ScenesTest, ASecondLoadDuringTheFadeReplacesTheFirst) {
    SetLoadingFade(true);
    SceneLoader::Load("Target");
    // Only 0.08 s of the 0.4 s fade has passed, so the loading scene is not open yet. The second
    // call changes the target, and "Loading" must still be activated just once.
    Frames(5);
    SceneLoader::Load("Other");
    Frames(200);
    EXPECT_THAT(activated, ElementsAre("Loading", "Other"));
    EXPECT_EQ(SceneLoader::targetScene, "Other");
}

TEST_F(ScenesTest, LoadingScreenWithoutATargetReportsItAndStays) {
    EnableFrameworkLog();
    SetLoadingFade(false);
    // Opened directly instead of through the loader, so the target name is still cleared from
    // SetUp.
    Engine::SceneManager::LoadScene("Loading");
    Frames(30);
    // One entry after 30 frames: the problem is reported once, not on each frame.
    EXPECT_EQ(Logged(Engine::LogLevel::Error, "No scene to Load!!!").size(), 1u);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Loading");
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->progressBar, 0.0f);
}

TEST_F(ScenesTest, SmallSceneComponents) {
    Engine::Object& kept = Engine::Object::Create("kept");
    kept.AddComponent<Utilities::DontDestroy>();
    Engine::Object& notKept = Engine::Object::Create("not kept");
    notKept.AddComponent<Utilities::DontDestroy>().dontDestroy = false;  // too late: Awake has run
    // A Ref turns false once its object is destroyed, so it can be tested afterwards, when a plain
    // reference would dangle.
    Engine::Ref<Engine::Object> temporary(Engine::Object::Create("temporary"));
    temporary->AddComponent<Utilities::SelfDestroy>();  // default 0.75 s, counted from its activation

    auto& effect = Engine::Object::Create("spinner").AddComponent<Utilities::LoadingEffect>();
    effect.ID = 7;
    EXPECT_EQ(Utilities::bl_LoadingUtils::GetLoading(7), &effect);
    EXPECT_EQ(Utilities::bl_LoadingUtils::GetLoading(8), nullptr);
    EXPECT_EQ(Logged(Engine::LogLevel::Warning, "Loading with ID: 8 doesn't exist in this scene.").size(),
              1u);

    // 0.75 s is 45 frames: the object must still exist after 42 and be gone after 48.
    Frames(42);  // 0.7 s
    EXPECT_TRUE(temporary);
    Frames(6);
    EXPECT_FALSE(temporary);

    Engine::SceneManager::LoadScene("Other");
    Frames(1);
    EXPECT_NE(Engine::SceneManager::FindObject("kept"), nullptr);
}

TEST_F(ScenesTest, MemoryCleanerSweepsTheAssetCachesOnceWhenItStarts) {
    // Static, so the callback needs no capture and stays valid however long the registry keeps it.
    // The reset below covers a repeated run in the same process.
    static int sweeps = 0;
    sweeps = 0;
    Engine::UnusedAssets::RegisterCache([] {
        ++sweeps;
        return std::size_t{0};
    });
    Engine::Object::Create("cleaner").AddComponent<Utilities::MemoryCleaner>();
    EXPECT_EQ(sweeps, 0) << "not before it starts";
    Frames(3);
    EXPECT_EQ(sweeps, 1);
}

TEST_F(ScenesTest, ShippedLoadingSceneShowsTheProgressOnItsSliderAndText) {
    Engine::UI::RegisterUIComponents();
    Utilities::RegisterSceneComponents();
    // Must follow SetUp, whose own "Loading" registration would otherwise be the one in force.
    Engine::SceneData::Register("Loading");  // the game's own scene file replaces the test's
    SetLoadingFade(false);
    SceneLoader::Load("Target");
    std::vector<std::string> texts;
    for (int i = 0; i < 120 && Engine::SceneManager::ActiveSceneName() != "Target"; ++i) {
        Frames(1);
        const LoadingScreen* screen = Screen();
        // There is no screen until the loading scene opens, and no text until the screen's first
        // frame.
        if (!screen || screen->percentLoaded.empty()) {
            continue;
        }
        ASSERT_NE(screen->ProgressSlider(), nullptr);
        ASSERT_NE(screen->PercentLabel(), nullptr);
        // Slider and label are compared in the same frame as the screen's own values, so a widget
        // lagging one frame behind would fail.
        EXPECT_FLOAT_EQ(screen->ProgressSlider()->Value(), screen->progressBar);
        EXPECT_EQ(screen->PercentLabel()->text, screen->percentLoaded);
        if (texts.empty() || texts.back() != screen->percentLoaded) {
            texts.push_back(screen->percentLoaded);
        }
    }
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Target");
    EXPECT_THAT(texts, ElementsAre("0%", "25%", "50%", "75%", "100%"));
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "LoadingScreen").empty());
}

}  // namespace
