// Five races drawn through SDL's offscreen driver, as a window would draw them: the GL textures and
// buffers alive when the first race is under way are the ones alive when the sixth begins. A long
// windowed run must not grow per race.

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/test_temp_folder.h"
#include "engine/platform/user_data_paths.h"
#include "engine/render/renderer.h"
#include "engine/render/scene/render_context.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "gameplay/autoplay/race_autoplayer.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/pile/grabber.h"
#include "gameplay/scene/game_scene_components.h"
#include "gameplay/scene/race_scene.h"
#include "gameplay/screens/ui_boosters.h"
#include "gameplay/screens/ui_end_game.h"
#include "gameplay/session/game_manager.h"
#include "progress/profile/player.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kLevel = 2;
// A small window keeps the software renderer quick; the layout scales to it.
constexpr int kWidth = 180;
constexpr int kHeight = 320;

// Gives null also when the screen's owner is already being destroyed. UntilRacing relies on that:
// a button on a screen on its way out would use up the one press it allows itself.
template <class T>
T* Shown() {
    T* screen = Engine::SceneManager::FindObjectOfType<T>();
    return screen && !screen->Owner().IsDestroying() ? screen : nullptr;
}

// True only while letters can be played: the three singletons exist, the grabber is active, no end
// flag is set and letters have been spawned. The null tests come first because this is asked on
// frames when the scene may not be built yet.
bool Racing() {
    const LevelManager* level = LevelManager::ins();
    const Grabber* grabber = Grabber::ins();
    const GameManager* game = GameManager::ins();
    return level && grabber && game && grabber->isActive && !level->endingGame && !game->gameEnding &&
           !level->spawnedAllLetters.empty();
}

class RaceGpuObjectsTest : public ::testing::Test {
protected:
    // The stores, the player's level and the random seed are set before LoadScene, so the scene
    // starts from the same state on each run. Where the renderer cannot open, the test is skipped;
    // googletest still calls TearDown then.
    void SetUp() override {
        ASSERT_TRUE(Engine::UserDataPaths::Initialise(data.Path()).ok);
        Engine::Application::SetPersistentDataPath(Engine::UserDataPaths::Root());
        (void)Engine::CredentialStore::Default().Open(Engine::UserDataPaths::Root());
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(Engine::UserDataPaths::SettingsDatabase()).ok);
        Engine::Localization::Main().Start();
        Player::ins().SetLevel(kLevel);
        Engine::Random::Default().Seed(kLevel);
        RegisterGameSceneComponents();
        Engine::RendererConfig config;
        config.window.width = kWidth;
        config.window.height = kHeight;
        config.window.hidden = true;
        config.window.vsync = false;
        config.msaaSamples = 0;
        const Engine::RenderStatus opened = renderer.Init(config);
        if (!opened.ok) {
            GTEST_SKIP() << "no OpenGL 3.3 context here: " << opened.message;
        }
        Engine::Input::Main().SetWindowSize(kWidth, kHeight);
        Engine::RenderContext::Attach(&renderer);
        RaceScene::onRaceEnd = [this](const RaceResult&) { ++racesEnded; };
        Engine::SceneManager::LoadScene("Game");
    }
    // The order matters. The race callback goes first because it points into this fixture, and the
    // runtime is reset while the renderer is still attached, so GL objects freed with the scene
    // still have a context to be freed in.
    void TearDown() override {
        RaceScene::onRaceEnd = nullptr;
        Engine::Application::Quit();
        Engine::Runtime::Reset();
        Engine::RenderContext::Attach(nullptr);
        renderer.Shutdown();
        Player::Unload();
        Engine::CredentialStore::Default().Close();
        Engine::StoredSettings::Default().Close();
    }

    // One frame as the windowed app runs it, drawn every kDrawEvery frames.
    void Frame() {
        Engine::Input::Main().BeginFrame();
        if (Racing()) {
            // Placed between BeginFrame and Step, so whatever the autoplayer does is in place when
            // this frame's game code runs.
            hand.BeforeFrame(kStep);
        }
        Engine::Runtime::Step(kStep);
        // Frames 4, 8, 12 and so on are drawn; the others only update the layout, which costs
        // less.
        if (++frames % kDrawEvery == 0) {
            renderer.BeginFrame();
            Engine::UI::UISystem::Draw(renderer.ScreenCanvas());
            renderer.EndFrame();
        } else {
            Engine::UI::UISystem::UpdateLayout();
        }
    }

    // Runs until a race is under way, pressing replay (or next after a win) and play on the way, as a
    // player going on would. False when none comes within two minutes of game time.
    bool UntilRacing() {
        hand.hand.Cancel();
        // At 1/60 second per step, 120 seconds is about 7200 frames.
        const double until = Engine::Time::Elapsed() + 120.0;
        bool pressedEnd = false;
        bool pressedPlay = false;
        // Until a race has ended, Racing alone is enough. After that, play must have been pressed
        // too, so a leftover state that still looks like a race cannot end the loop early.
        while (!Racing() || (racesEnded > 0 && !pressedPlay)) {
            if (Engine::Time::Elapsed() > until) {
                return false;
            }
            UIEndGame* end = pressedEnd ? nullptr : Shown<UIEndGame>();
            if (end && end->prepared && end->restartLevelButton) {
                end->restartLevelButton->Press();
                pressedEnd = true;
            }
            UIBoosters* boosters = pressedEnd && !pressedPlay ? Shown<UIBoosters>() : nullptr;
            if (boosters && boosters->playButton) {
                boosters->playButton->Press();
                pressedPlay = true;
            }
            Frame();
        }
        return true;
    }

    static constexpr int kDrawEvery = 4;
    TestTempFolder data;
    Engine::Renderer renderer;
    RaceAutoplayer hand{0.05f};
    int racesEnded = 0;
    int frames = 0;
};

// The baseline is taken with the first race already running, so what the first load creates is
// part of it, and the last count is taken at the same point of the sixth. That allows exact
// equality: one buffer kept per race would show as five more.
TEST_F(RaceGpuObjectsTest, FiveRacesLeaveTheLiveTexturesAndBuffersAsTheyWere) {
    ASSERT_TRUE(UntilRacing());
    const Engine::GlObjectCounts before = Engine::Renderer::LiveGlObjects();
    EXPECT_GT(before.buffers, 0);
    EXPECT_GT(before.textures, 0) << "the glyph atlas at least";
    for (int race = 1; race <= 5; ++race) {
        const double until = Engine::Time::Elapsed() + 120.0;
        while (racesEnded < race && Engine::Time::Elapsed() < until) {
            Frame();
        }
        ASSERT_EQ(racesEnded, race) << "race " << race << " did not end";
        // Kept aside and put back once the next race is under way, so an end reported in between
        // cannot shift the count: after race 2 it is 2 again, and the next pass waits for 3.
        const int ended = racesEnded;
        ASSERT_TRUE(UntilRacing()) << "no race after race " << ended;
        racesEnded = ended;
    }
    const Engine::GlObjectCounts after = Engine::Renderer::LiveGlObjects();
    EXPECT_EQ(after.textures, before.textures);
    EXPECT_EQ(after.buffers, before.buffers);
    EXPECT_EQ(after.vertexArrays, before.vertexArrays);
}

}  // namespace
