/*
 * Draws the screens with a real OpenGL renderer in a hidden window and passes when each picture is
 * written and not empty; how it looks is left to a person. SetUp starts the renderer, then the
 * fixture, then hooks the UI drawing into the render phase. The test walks from matchmaking to
 * booster selection and calls Shot at each stop, which relies on those hooks and on frames being
 * run.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/scene/render_context.h"
#include "framework/tasks/coroutiner.h"
#include "gameplay/screens/screens_fixture.h"
#include "gameplay/screens/ui_end_game.h"
#include "gameplay/screens/ui_start_game.h"

namespace {

// The screens drawn offscreen at the reference size, each saved as a picture. WR_SCREENS_SHOTS=<folder>
// keeps them for a person to look at.
class ScreensRenderTest : public ScreensFixture {
protected:
    void SetUp() override {
        Engine::RendererConfig config;
        config.window.width = static_cast<int>(kScreen.x);
        config.window.height = static_cast<int>(kScreen.y);
        config.window.hidden = true;
        config.window.vsync = false;
        // The renderer is tried before the fixture is built, so a machine without a usable OpenGL
        // skips the test early instead of failing it.
        const Engine::RenderStatus status = renderer.Init(config);
        if (!status.ok) {
            GTEST_SKIP() << "no OpenGL 3.3 context here: " << status.message;
        }
        ScreensFixture::SetUp();
        // The fixture's runtime reset dropped the drawing hooks.
        Engine::RenderContext::Uninstall();
        Engine::RenderContext::Install(renderer);
        // The UI pass, as the game's window loop draws it.
        uiPass = Engine::Runtime::AddHook(Engine::FramePhase::Render,
                                          [this] { Engine::UI::UISystem::Draw(renderer.ScreenCanvas()); });
        shots = folder / "shots";
        if (const char* keep = std::getenv("WR_SCREENS_SHOTS")) {
            shots = keep;
        }
        // The folder may come from the environment and not exist yet; one that is already there is
        // no error.
        std::filesystem::create_directories(shots);
    }
    void TearDown() override {
        // GoogleTest runs TearDown after a skip in SetUp too. uiPass is still -1 then, and there
        // is no hook to remove.
        if (uiPass >= 0) {
            Engine::Runtime::RemoveHook(uiPass);
        }
        ScreensFixture::TearDown();
        Engine::RenderContext::Uninstall();
        // The renderer goes last, after the scene and the context that draw with it.
        renderer.Shutdown();
    }
    // Saves what is drawn now; true when the picture was written.
    bool Shot(const std::string& name) {
        // The answer arrives through a callback that writes to this local, so it has to come
        // within the short wait below. With no answer it stays false and the shot counts as
        // failed.
        bool saved = false;
        const std::filesystem::path path = shots / (name + ".png");
        Engine::RenderContext::RequestScreenshot(path, 0.0f,
                                                 [&](bool ok, const std::string&) { saved = ok; });
        Wait(0.1);
        // The size is asked only after a reported success, since file_size throws when the file is
        // missing.
        return saved && std::filesystem::file_size(path) > 0;
    }

    Engine::Renderer renderer;
    int uiPass = -1;
    std::filesystem::path shots;
};

TEST_F(ScreensRenderTest, EveryScreenDraws) {
    Player::ins().Name = "Deniz";
    Player::ins().StreakWinCount = 4;
    Player::ins().Score = 1260;
    adapter.ShowStartGame(LevelRequest::Fresh(1));
    Wait(1.0);
    EXPECT_TRUE(Shot("UIStartGame_search"));
    Wait(1.5);
    EXPECT_TRUE(Shot("UIStartGame_found"));
    // The race itself stays out of these pictures.
    Utilities::Coroutiner::Stop(Screen<UIStartGame>("UIStartGame")->startRoutine);

    ui->ReleasePanels();
    Player::ins().Tokens.newWordToken = 1;
    UseLevel(1);
    adapter.ShowGame();
    Wait(1.0);
    // The numbers go in through the race's own link, so the picture shows a race under way: 120
    // points against 85, and 5 of 12 stars against 3.
    RaceLinks::screen->UpdatePlayerScoreUI(120);
    RaceLinks::screen->UpdateBotScoreUI(85);
    RaceLinks::screen->SetPlayerStarSlider(5, 12);
    RaceLinks::screen->SetBotStarSlider(3, 12);
    RaceLinks::screen->SetGameTimerText("58");
    Wait(1.2);
    EXPECT_TRUE(Shot("UIGame"));
    ASSERT_TRUE(Tap("ExitButton"));
    Wait(1.0);
    EXPECT_TRUE(Shot("UIExitGame"));

    ui->ReleasePanels();
    Player::ins().SetLevel(2);
    adapter.ShowEndGame({EndGameType::PlayerWins, 20.0f, 6, 40, 12, LevelRequest::Fresh(1)});
    Wait(6.0);
    EXPECT_TRUE(Shot("UIEndGame"));
    ASSERT_TRUE(Tap("nextLevelButton"));
    Wait(1.0);
    EXPECT_TRUE(Shot("UIBoosters"));
}

}  // namespace
