#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_context.h"
#include "gameplay/pile/vfx_manager.h"
#include "playground_fixture.h"

namespace {

// The Playground drawn offscreen: the grabber then works through the renderer's own camera, which
// must be the camera the headless runs build from the scene.
class PlaygroundRenderTest : public PlaygroundTest {
protected:
    void SetUp() override {
        Engine::RendererConfig config;
        config.window.width = 360;
        config.window.height = 640;
        config.window.hidden = true;
        config.window.vsync = false;
        const Engine::RenderStatus status = renderer.Init(config);
        if (!status.ok) {
            GTEST_SKIP() << "no OpenGL 3.3 context here: " << status.message;
        }
        Engine::RenderContext::Install(renderer);
        PlaygroundTest::SetUp();
        // The fixture's runtime reset dropped the drawing hooks; the scene's meshes already draw here.
        Engine::RenderContext::Uninstall();
        Engine::RenderContext::Install(renderer);
        Engine::Input::Main().SetWindowSize(360, 640);
    }
    void TearDown() override {
        PlaygroundTest::TearDown();
        Engine::RenderContext::Uninstall();
        renderer.Shutdown();
    }
    Engine::Renderer renderer;
};

TEST_F(PlaygroundRenderTest, TheDrawnCameraIsTheHeadlessCameraAndGrabbingWorksThroughIt) {
    Run(3.0f);
    const auto* lens = Engine::SceneManager::FindObjectOfType<Engine::CameraComponent>();
    ASSERT_NE(lens, nullptr);
    const glm::mat4 drawn = renderer.MainCamera().ViewProjectionMatrix();
    const glm::mat4 built =
        PileCamera::FromComponent(*lens, glm::vec2(renderer.ScreenSize())).ViewProjectionMatrix();
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(drawn[c][r], built[c][r], 1e-4f) << c << "," << r;
        }
    }

    Letter* cube = TopCube();
    ASSERT_NE(cube, nullptr);
    const glm::vec2 at = ScreenOf(cube->Owner().Position());
    Frame([&](Engine::Input& input) { input.InjectPointerDown(at); });
    EXPECT_EQ(Grabber::ins()->SelectedLetter(), cube);
    Run(0.6f);
    Frame([&](Engine::Input& input) { input.InjectPointerUp(at); });
    EXPECT_EQ(Grabber::ins()->SelectedLetter(), nullptr);

    // A cube's colour burst reaches the renderer's particles.
    VFXManager& vfx = Engine::Object::Create("VFX Manager").AddComponent<VFXManager>();
    renderer.Particles().Clear();
    EXPECT_TRUE(vfx.ExplosionVFX(vfx.ExplosionFor("letter red"), cube));
    EXPECT_FALSE(renderer.Particles().Particles().empty());

    // WR_PLAYGROUND_SHOT=<file> keeps a picture of the pile for a person to look at.
    if (const char* shot = std::getenv("WR_PLAYGROUND_SHOT")) {
        bool saved = false;
        Engine::RenderContext::RequestScreenshot(shot, 0.0f,
                                                 [&](bool ok, const std::string&) { saved = ok; });
        Run(1.0f);
        EXPECT_TRUE(saved);
    }
}

}  // namespace
