/*
 * Runs a hidden 200 by 300 window through the object runtime and checks what reaches the renderer.
 * The fixture installs its own renderer as the render context, so components can draw without
 * being handed one. The tests build objects by hand or from a prefab tree, call Runtime::Step to
 * let frames pass, then read instance counts, pixels or a screenshot file. Where no OpenGL context
 * can be made, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/prefabs.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_context.h"

namespace {

using namespace Engine;

constexpr int kWidth = 200;
constexpr int kHeight = 300;

class RenderSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RendererConfig config;
        config.window.width = kWidth;
        config.window.height = kHeight;
        config.window.hidden = true;
        config.window.vsync = false;
        const RenderStatus status = renderer.Init(config);
        // GTEST_SKIP returns from SetUp, so the context is installed only after a successful Init;
        // gtest then leaves out the test body.
        if (!status.ok) {
            GTEST_SKIP() << "no OpenGL 3.3 context here: " << status.message;
        }
        renderer.clearColour = {0.0f, 0.0f, 0.0f, 1.0f};
        renderer.SetShadowPlane(false);
        RenderContext::Install(renderer);
        RegisterRenderComponents();
    }
    // gtest calls this after a skipped SetUp too, so these calls also run when Install did not.
    // The order is objects first, then the context, then the renderer that was given to it.
    void TearDown() override {
        Runtime::Reset();
        RenderContext::Uninstall();
        renderer.Shutdown();
    }

    // The dominant channel (0 red, 1 green, 2 blue) of the pixel at a window point.
    int Dominant(glm::vec2 screen) {
        const Image image = renderer.ReadPixels();
        // Window points and pixels differ on a dense display: a 400 pixel wide image for 200
        // points gives scale 2, and point (50, 60) reads pixel (100, 120). The width ratio serves
        // both axes.
        const float scale = static_cast<float>(image.width) / static_cast<float>(renderer.ScreenSize().x);
        const glm::u8vec4 p = image.Pixel(static_cast<int>(screen.x * scale), static_cast<int>(screen.y * scale));
        // Red must beat both others strictly. Ties fall through, so an evenly grey or black pixel
        // gives 2.
        if (p.r > p.g && p.r > p.b) {
            return 0;
        }
        return p.g > p.b ? 1 : 2;
    }

    Renderer renderer;
};

TEST_F(RenderSceneTest, ObjectsAreDrawnWhereTheCameraObjectProjectsThem) {
    // A camera object above the floor looking straight down (its forward turned to -y).
    Object* cameraObject = &Object::Create("Main Camera");
    cameraObject->SetPosition({0.0f, 12.0f, 0.0f});
    // A quarter turn about x carries +z to -y.
    cameraObject->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    cameraObject->AddComponent<CameraComponent>();

    Object* red = &Object::Create("Red");
    red->SetPosition({-2.0f, 0.0f, -3.0f});
    red->AddComponent<MeshRenderer>().SetMaterial("red");
    Object* blue = &Object::Create("Blue");
    blue->SetPosition({2.0f, 0.0f, 3.0f});
    blue->AddComponent<MeshRenderer>().SetMaterial("blue");

    Runtime::Step(1.0f / 60.0f);
    Runtime::Step(1.0f / 60.0f);
    // The camera object has no MeshRenderer, so only the two cubes count.
    ASSERT_EQ(renderer.InstanceCount(), 2u);
    const Camera& camera = renderer.MainCamera();
    const glm::vec3 redScreen = camera.WorldToScreenPoint(red->Position());
    const glm::vec3 blueScreen = camera.WorldToScreenPoint(blue->Position());
    ASSERT_GT(redScreen.z, 0.0f) << "the camera object looks at the cubes";
    EXPECT_EQ(Dominant(redScreen), 0);
    EXPECT_EQ(Dominant(blueScreen), 2);

    // A moved object is drawn at its new place; a destroyed one goes from the renderer.
    red->SetPosition({2.0f, 0.0f, -3.0f});
    Destroy(blue);
    Runtime::Step(1.0f / 60.0f);
    Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(renderer.InstanceCount(), 1u);
    EXPECT_EQ(Dominant(camera.WorldToScreenPoint(red->Position())), 0);
}

TEST_F(RenderSceneTest, PrefabFieldsChooseTheLookAndScreenshotsAreTimed) {
    const nlohmann::json tree = {
        {"name", "Cube"},
        {"components", {{{"type", "MeshRenderer"}, {"fields", {{"material", "green"}, {"letter", "K"}}}}}}};
    Object* cube = Prefabs::InstantiateTree(tree, nullptr, "test");
    ASSERT_NE(cube, nullptr);
    auto* mesh = cube->GetComponent<MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->MaterialName(), "green");
    EXPECT_EQ(mesh->Letter(), U'K');

    const auto path = std::filesystem::temp_directory_path() / "wr_render_scene_shot.png";
    // A file left by an earlier run would satisfy the exists check below.
    std::filesystem::remove(path);
    bool saved = false;
    RenderContext::RequestScreenshot(path, 0.1f, [&](bool ok, const std::string&) { saved = ok; });
    Runtime::Step(1.0f / 60.0f);
    EXPECT_FALSE(saved) << "not before its time";
    // One step is about 0.017 s, short of the 0.1 s delay; these ten bring the total to 11/60,
    // about 0.18 s.
    for (int i = 0; i < 10; ++i) {
        Runtime::Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(saved);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

}  // namespace
