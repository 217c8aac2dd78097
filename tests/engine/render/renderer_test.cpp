/*
 * Draws small scenes with a real renderer, reads the frame back and compares colours at points
 * that are either fixed on the screen or projected from world positions by the renderer's own
 * camera. The fixture sets up a fresh renderer with a hidden window for each test, and DrawFrame
 * runs the cycle of begin, end, read and present. Tests that fill a canvas spell that cycle out,
 * because their drawing goes between begin and end. Handle reuse, headless running and failed
 * starts use renderers of their own and need no GL context.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_demo.h"

namespace Engine {
namespace {

// Pixel positions in the tests rest on this size; (319, 479), for example, is the last pixel.
constexpr int kWidth = 320;
constexpr int kHeight = 480;

// A renderer on SDL's offscreen driver; the tests skip (with the reason) only where no GL context
// can be had at all.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        RendererConfig config;
        config.window.width = kWidth;
        config.window.height = kHeight;
        config.window.hidden = true;
        config.window.vsync = false;
        // Runs after the shared settings and before Init, so a derived fixture can change any of
        // them while they still count.
        Configure(config);
        const RenderStatus status = renderer_.Init(config);
        if (!status.ok) {
            GTEST_SKIP() << "no OpenGL 3.3 context here: " << status.message;
        }
        Camera& camera = renderer_.MainCamera();
        // High up and only a little to the front, so the view is steep and the top faces of the
        // cubes are what the probes hit.
        camera.position = {0.0f, 12.0f, 4.0f};
        camera.LookAt({0.0f, 0.0f, 0.0f});
        // Black makes "nothing drawn here" an exact comparison in the tests below.
        renderer_.clearColour = {0.0f, 0.0f, 0.0f, 1.0f};
    }

    virtual void Configure(RendererConfig&) {}

    // One frame with an optional extra step between begin and end.
    Image DrawFrame() {
        renderer_.BeginFrame();
        renderer_.EndFrame();
        // The pixels are read before Present, since the contents of the back buffer are undefined
        // after a swap.
        Image image = renderer_.ReadPixels();
        renderer_.Present();
        return image;
    }

    InstanceId Cube(MaterialId material, glm::vec3 position, float size = 1.0f) {
        const InstanceId id = renderer_.CreateInstance(MeshKind::RoundedCube, material);
        // The scale applies first and the translation after it, so the position is not scaled.
        // Size 4 at the origin puts the top face at y = 2.
        renderer_.SetTransform(id, glm::scale(glm::translate(glm::mat4(1.0f), position), glm::vec3(size)));
        return id;
    }

    // Window coordinates to image pixels (they are the same offscreen, but keep HiDPI honest).
    glm::u8vec4 PixelAt(const Image& image, glm::vec2 screen) {
        // An image 640 wide for a window 320 wide gives 2, so window point (100, 50) reads pixel
        // (200, 100). One factor serves both axes.
        const float scale = static_cast<float>(image.width) / static_cast<float>(renderer_.ScreenSize().x);
        return image.Pixel(static_cast<int>(screen.x * scale), static_cast<int>(screen.y * scale));
    }

    Renderer renderer_;
};

// Gives 0, 1 or 2 for red, green or blue when that channel leads both others by more than 40,
// otherwise -1. Shading changes exact values, so the tests ask for the lead: (200, 90, 80) is red,
// (200, 170, 80) is undecided, and black, white and grey give -1.
int Dominant(glm::u8vec4 p) {
    if (p.r > p.g + 40 && p.r > p.b + 40)
        return 0;
    if (p.g > p.r + 40 && p.g > p.b + 40)
        return 1;
    if (p.b > p.r + 40 && p.b > p.g + 40)
        return 2;
    return -1;
}

TEST_F(RendererTest, CubeColoursAppearWhereTheCameraProjectsThem) {
    const MaterialId red = renderer_.CreateMaterial({"probe red", {1, 0, 0, 1}, {1, 1, 1, 1}, 0.0f});
    const MaterialId green = renderer_.CreateMaterial({"probe green", {0, 1, 0, 1}, {1, 1, 1, 1}, 0.0f});
    const MaterialId blue = renderer_.CreateMaterial({"probe blue", {0, 0, 1, 1}, {1, 1, 1, 1}, 0.0f});
    struct Probe {
        MaterialId material;
        glm::vec3 position;
        int channel;
    };
    // The probes lie on different sides of the centre, so a mirrored axis would put a wrong colour
    // or the background under at least one of them.
    const Probe probes[] = {{red, {-2.5f, 0.5f, -2.0f}, 0},
                            {green, {2.0f, 0.5f, 1.5f}, 1},
                            {blue, {0.0f, 0.5f, 3.0f}, 2},
                            {red, {2.5f, 0.5f, -3.5f}, 0}};
    for (const Probe& probe : probes) {
        Cube(probe.material, probe.position);
    }
    const Image image = DrawFrame();
    ASSERT_EQ(image.width, renderer_.DrawableSize().x);
    for (const Probe& probe : probes) {
        // The top face centre faces the camera.
        const glm::vec3 screen =
            renderer_.MainCamera().WorldToScreenPoint(probe.position + glm::vec3(0, 0.5f, 0));
        const glm::u8vec4 pixel = PixelAt(image, screen);
        EXPECT_EQ(Dominant(pixel), probe.channel)
            << "at " << screen.x << "," << screen.y << " got " << int(pixel.r) << "," << int(pixel.g) << ","
            << int(pixel.b);
    }
    // Well away from every cube the clear colour shows.
    EXPECT_EQ(PixelAt(image, {5.0f, 5.0f}), glm::u8vec4(0, 0, 0, 255));
}

// Multisampled frames go through a target of the renderer's own (forced here: the offscreen driver
// is a software one, where the renderer leaves multisampling off by default).
class MultisampledRendererTest : public RendererTest {
protected:
    void Configure(RendererConfig& config) override { config.msaaOnSoftwareGl = true; }
};

TEST_F(MultisampledRendererTest, ResolvedFrameShowsTheSceneAndFollowsAResize) {
    // Without samples the rest would pass on the ordinary path and prove nothing about the
    // resolve.
    ASSERT_GT(renderer_.MsaaSamples(), 0) << "the driver offers no multisampling";
    const glm::vec3 top{0.0f, 1.0f, 0.0f};
    Cube(renderer_.FindMaterial("green"), {0.0f, 0.5f, 0.0f}, 2.0f);
    Image image = DrawFrame();
    EXPECT_EQ(Dominant(PixelAt(image, renderer_.MainCamera().WorldToScreenPoint(top))), 1);
    EXPECT_EQ(PixelAt(image, {5.0f, 5.0f}), glm::u8vec4(0, 0, 0, 255));

    // Only SDL is told about the new size; the renderer has to notice it during the next frame and
    // fit its multisampled target to it.
    SDL_SetWindowSize(renderer_.GetWindow().Handle(), 200, 300);
    image = DrawFrame();
    ASSERT_EQ(glm::ivec2(image.width, image.height), renderer_.DrawableSize());
    EXPECT_EQ(Dominant(PixelAt(image, renderer_.MainCamera().WorldToScreenPoint(top))), 1);
    renderer_.SetFaderColour({1.0f, 1.0f, 1.0f, 1.0f});
    // (199, 299) is the last pixel of the 200 by 300 window, so a target left at another size
    // would show here.
    EXPECT_EQ(PixelAt(DrawFrame(), {199.0f, 299.0f}), glm::u8vec4(255, 255, 255, 255));
    // Still above zero after the resize, so the new size was not reached by giving up
    // multisampling.
    EXPECT_GT(renderer_.MsaaSamples(), 0);
}

TEST_F(RendererTest, SoftwareDriversDrawWithoutMultisamplingUnlessAsked) {
    // This fixture leaves msaaOnSoftwareGl alone, so the expected count depends on the driver the
    // test happens to run on.
    EXPECT_EQ(renderer_.MsaaSamples(), renderer_.GetWindow().SoftwareGl() ? 0 : 4);
    // The radeonsi name contains LLVM just as the llvmpipe one does, and a Mesa name can belong to
    // real hardware, so neither word alone may mark a driver as software.
    const struct {
        const char* name;
        bool software;
    } drivers[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                   {"softpipe", true},
                   {"Microsoft Basic Render Driver (Software)", true},
                   {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                   {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
                   {"", false}};
    for (const auto& driver : drivers) {
        EXPECT_EQ(Window::IsSoftwareGl(driver.name), driver.software) << driver.name;
    }
}

TEST_F(RendererTest, LetterIsPrintedOnTheFace) {
    const MaterialId plain = renderer_.CreateMaterial({"probe white", {1, 1, 1, 1}, {0, 0, 0, 1}, 0.0f});
    const InstanceId cube = Cube(plain, {0.0f, 0.0f, 0.0f}, 4.0f);
    const glm::vec2 centre = glm::vec2(renderer_.MainCamera().WorldToScreenPoint({0.0f, 2.0f, 0.0f}));
    // Still on the top face, which reaches from -2 to 2, but far from the thin bar of the letter
    // in the middle.
    const glm::vec2 corner = glm::vec2(renderer_.MainCamera().WorldToScreenPoint({-1.5f, 2.0f, -1.5f}));
    // Measured before the letter is set, so the limit below follows the lighting: a blank value of
    // 210 asks for less than 70 under the ink.
    const int blankCentre = PixelAt(DrawFrame(), centre).r;
    renderer_.SetLetter(cube, U'I');  // a bar right through the middle of the face
    const Image image = DrawFrame();
    EXPECT_LT(PixelAt(image, centre).r, blankCentre / 3);
    // The corner must stay bright, otherwise a face that went dark as a whole would pass as a
    // printed letter.
    EXPECT_GT(PixelAt(image, corner).r, 120);
}

TEST_F(RendererTest, NinetyCubeSceneWithPanelStaysWithinTwentyDrawCalls) {
    RenderDemoScene scene;
    scene.Build(renderer_, 7);
    // A few frames so bursts, the outline pulse and the canvases are all live.
    for (int frame = 0; frame < 30; ++frame) {
        renderer_.BeginFrame();
        // The scene submits its work between begin and end, where canvas drawing belongs.
        scene.Frame(renderer_, 1.0f / 60.0f);
        renderer_.EndFrame();
        renderer_.Present();
        // Read after every frame, so one expensive frame among the thirty cannot hide behind a
        // cheap last one.
        const FrameStats& stats = renderer_.LastFrameStats();
        EXPECT_LE(stats.drawCalls, 20) << "frame " << frame;
    }
    const FrameStats& stats = renderer_.LastFrameStats();
    EXPECT_EQ(stats.instances, RenderDemoScene::kCubeCount + 5);  // the floor and four placed letters
    EXPECT_GT(stats.particles, 0);
    EXPECT_GT(stats.quads2d, 20);
    // 18000 triangles is far above what plain boxes would need: 90 of them at 12 triangles each
    // make 1080. The draw call limit is thus met with the detailed cubes really drawn.
    EXPECT_GT(stats.triangles, 90 * 200);
}

TEST_F(RendererTest, CubesOfOneMaterialTakeOneDraw) {
    const MaterialId yellow = renderer_.FindMaterial("yellow");
    const MaterialId blue = renderer_.FindMaterial("blue");
    ASSERT_NE(yellow, kNoMaterial);
    for (int i = 0; i < 30; ++i) {
        // The two materials alternate, so drawing in order of creation would switch 30 times; 2
        // draws are possible only by grouping. The cubes form rows of six: i = 7 is blue at x =
        // -2, z = -1.
        Cube(i % 2 == 0 ? yellow : blue,
             {static_cast<float>(i % 6) - 3.0f, 0.5f, static_cast<float>(i / 6) - 2.0f});
    }
    DrawFrame();
    EXPECT_EQ(renderer_.LastFrameStats().drawCalls, 2);
    EXPECT_EQ(renderer_.LastFrameStats().instances, 30);
}

TEST_F(RendererTest, OutlineRingFollowsTheDilation) {
    const MaterialId grey =
        renderer_.CreateMaterial({"probe grey", {0.3f, 0.3f, 0.3f, 1}, {1, 1, 1, 1}, 0.0f});
    const InstanceId cube = Cube(grey, {0.0f, 0.0f, 0.0f}, 2.0f);
    renderer_.SetOutline(cube, true, {1.0f, 0.0f, 1.0f, 1.0f});
    // Just right of the cube's silhouette on the screen.
    const Camera& camera = renderer_.MainCamera();
    // The cube reaches from -1 to 1. Perspective decides whether its upper or lower right edge
    // lies further out on the screen, so both are projected and the larger x is taken.
    float edge = camera.WorldToScreenPoint({1.0f, 1.0f, 0.0f}).x;
    edge = std::max(edge, camera.WorldToScreenPoint({1.0f, -1.0f, 0.0f}).x);
    const float rowY = camera.WorldToScreenPoint({0.0f, 1.0f, 0.0f}).y;
    // The points lie 4 and 14 pixels outside the edge. A dilation of 0 reaches neither, 8 reaches
    // only the first, and 20 reaches the second as well.
    const glm::vec2 nearOutside{edge + 4.0f, rowY};
    const glm::vec2 farOutside{edge + 14.0f, rowY};

    renderer_.SetOutlineDilation(0);
    // The outline is switched on here, yet with no dilation nothing shows beyond the cube.
    EXPECT_EQ(PixelAt(DrawFrame(), nearOutside), glm::u8vec4(0, 0, 0, 255));
    renderer_.SetOutlineDilation(8);
    Image image = DrawFrame();
    EXPECT_EQ(PixelAt(image, nearOutside), glm::u8vec4(255, 0, 255, 255));
    EXPECT_EQ(PixelAt(image, farOutside), glm::u8vec4(0, 0, 0, 255));
    // Pulsed up, the ring reaches further; the cube itself is never painted over.
    renderer_.SetOutlineDilation(20);
    image = DrawFrame();
    EXPECT_EQ(PixelAt(image, farOutside), glm::u8vec4(255, 0, 255, 255));
    const glm::u8vec4 inside = PixelAt(image, glm::vec2(camera.WorldToScreenPoint({0.0f, 1.0f, 0.0f})));
    // The outline colour has no green while the grey cube has equal channels, so green tells which
    // of the two was painted.
    EXPECT_GT(inside.g, 40) << "the outline colour leaked onto the cube";
    renderer_.SetOutline(cube, false);
    // The dilation is still 20, so the ring has gone because of the switch and not because of its
    // width.
    EXPECT_EQ(PixelAt(DrawFrame(), farOutside), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(RendererTest, CanvasShapesFillsAndTextColours) {
    Canvas2D& ui = renderer_.ScreenCanvas();
    renderer_.BeginFrame();
    // A rounded square: the corner stays clear, the middle is covered.
    ui.DrawRect({20, 20, 100, 100}, {1, 0, 0, 1}, 30.0f);
    // A bar filled to 25% from the left.
    Fill bar;
    // 25% of 200 pixels is 50, so the bar covers x from 20 to 70; below, x = 40 must be green and
    // x = 100 empty.
    bar.method = FillMethod::Horizontal;
    bar.amount = 0.25f;
    ui.DrawRect({20, 140, 200, 20}, {0, 1, 0, 1}, 0.0f, bar);
    // A clock fill of a quarter from the top, clockwise: only the top-right quarter shows.
    Fill clock;
    clock.method = FillMethod::Radial;
    clock.amount = 0.25f;
    ui.DrawRect({20, 180, 100, 100}, {0, 0, 1, 1}, 0.0f, clock);
    // Two spans of one run in two colours.
    TextStyle style;
    style.size = 60.0f;
    const TextSpan spans[] = {{"I", {1, 0, 0, 1}}, {"I", {0, 1, 0, 1}}};
    // The returned size covers the whole run of both spans and limits the scan below.
    const glm::vec2 size = ui.DrawText({150, 300}, spans, style);
    renderer_.EndFrame();
    const Image image = renderer_.ReadPixels();
    renderer_.Present();

    EXPECT_EQ(Dominant(PixelAt(image, {70, 70})), 0);
    // The corner arc has its centre at (50, 50) and a radius of 30. This point is about 39.6 away,
    // so it lies inside the rectangle but outside the rounding.
    EXPECT_EQ(PixelAt(image, {22, 22}), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(Dominant(PixelAt(image, {40, 150})), 1);
    EXPECT_EQ(PixelAt(image, {100, 150}), glm::u8vec4(0, 0, 0, 255));
    // The clock's rectangle has its centre at (70, 230). This point is up and to the right of it;
    // the next two are up left and down right, and both must stay empty.
    EXPECT_EQ(Dominant(PixelAt(image, {95, 205})), 2);
    EXPECT_EQ(PixelAt(image, {45, 205}), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(PixelAt(image, {95, 255}), glm::u8vec4(0, 0, 0, 255));
    // The stems of the two I's: scan the middle row for each colour, red must come first.
    const int row = static_cast<int>(300 + size.y * 0.5f);
    int firstRed = -1, firstGreen = -1;
    for (int x = 150; x < 150 + static_cast<int>(size.x); ++x) {
        // Smoothed edge pixels without a clear lead give -1 and are passed over.
        const int channel = Dominant(image.Pixel(x, row));
        if (channel == 0 && firstRed < 0)
            firstRed = x;
        if (channel == 1 && firstGreen < 0)
            firstGreen = x;
    }
    // Checked on its own because a missing red stays at -1, and any green found would then count
    // as coming after it. With red found, the next check also proves that green was.
    EXPECT_GE(firstRed, 0);
    EXPECT_GT(firstGreen, firstRed);
}

TEST_F(RendererTest, PicturesDrawTheirUvRectAndSplitTheBatch) {
    // One red and one blue texel side by side, so the colour at a point tells which part of the
    // picture was mapped there.
    Image picture = Image::Blank(2, 1);
    picture.SetPixel(0, 0, {255, 0, 0, 255});
    picture.SetPixel(1, 0, {0, 0, 255, 255});
    const TextureId texture = renderer_.CreateTexture(picture);
    ASSERT_NE(texture, kAtlasTexture);
    EXPECT_EQ(renderer_.TextureSize(texture), glm::ivec2(2, 1));
    renderer_.BeginFrame();
    Canvas2D& ui = renderer_.ScreenCanvas();
    // Drawn from the atlas, so the pictures that follow need another texture and a second batch.
    // The two pictures share theirs and stay in one draw.
    ui.DrawRect({0, 0, 10, 10}, {0, 1, 0, 1});
    ui.DrawImage(texture, {20, 20, 100, 100}, {0.0f, 0.0f, 0.5f, 1.0f});  // the red half only
    ui.DrawImage(texture, {140, 20, 100, 100}, {0.0f, 0.0f, 1.0f, 1.0f}, glm::vec4(1.0f), 50.0f);  // round
    renderer_.EndFrame();
    const Image image = renderer_.ReadPixels();
    renderer_.Present();
    EXPECT_EQ(renderer_.LastFrameStats().drawCalls, 2);  // atlas, then the picture
    EXPECT_EQ(Dominant(PixelAt(image, {30, 70})), 0);
    // Close to the right edge and still red, because the left half of the picture is stretched
    // over the full 100 pixels.
    EXPECT_EQ(Dominant(PixelAt(image, {110, 70})), 0);
    EXPECT_EQ(Dominant(PixelAt(image, {150, 70})), 0);
    // With the full uv range the second picture turns from red to blue at its middle, x = 190.
    EXPECT_EQ(Dominant(PixelAt(image, {230, 70})), 2);
    // The circle has its centre at (190, 70) and a radius of 50; this point is about 68 away.
    EXPECT_EQ(PixelAt(image, {142, 22}), glm::u8vec4(0, 0, 0, 255));  // outside the circle
    renderer_.DestroyTexture(texture);
    // The id of a destroyed texture reports a size of zero rather than its old one.
    EXPECT_EQ(renderer_.TextureSize(texture), glm::ivec2(0, 0));
    TextureId missing = kAtlasTexture;
    const RenderStatus status = renderer_.LoadTexture("/nonexistent/picture.png", &missing);
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find("/nonexistent/picture.png"), std::string::npos);
}

TEST_F(RendererTest, ResizedWindowResizesTheFrameAndTheCamera) {
    SDL_SetWindowSize(renderer_.GetWindow().Handle(), 200, 300);
    const Image image = DrawFrame();
    EXPECT_EQ(renderer_.ScreenSize(), glm::ivec2(200, 300));
    EXPECT_EQ(image.width, renderer_.DrawableSize().x);
    EXPECT_EQ(image.height, renderer_.DrawableSize().y);
    // The camera works in window units, as the projected points do, while the image is measured in
    // drawable pixels. The two differ on a HiDPI display.
    EXPECT_EQ(renderer_.MainCamera().Viewport(), glm::vec2(200.0f, 300.0f));
    // The full-screen fader still reaches the new bottom-right corner.
    renderer_.SetFaderColour({1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(PixelAt(DrawFrame(), {199.0f, 299.0f}), glm::u8vec4(255, 255, 255, 255));
}

TEST_F(RendererTest, FaderCoversEverything) {
    Cube(renderer_.FindMaterial("red"), {0.0f, 0.5f, 0.0f});
    renderer_.SetFaderColour({1.0f, 1.0f, 1.0f, 1.0f});
    renderer_.BeginFrame();
    renderer_.ScreenCanvas().DrawRect({0, 0, 100, 100}, {0, 0, 1, 1});
    renderer_.ScreenCanvas().PushClip({0, 0, 100, 100});  // left pushed: the fader ignores it
    renderer_.EndFrame();
    const Image image = renderer_.ReadPixels();
    renderer_.Present();
    // Only the first point lies inside the 100 by 100 clip. The other two would stay black if the
    // clip also cut the fader.
    for (glm::vec2 p : {glm::vec2(50, 50), glm::vec2(160, 240), glm::vec2(319, 479)}) {
        EXPECT_EQ(PixelAt(image, p), glm::u8vec4(255, 255, 255, 255));
    }
}

TEST_F(RendererTest, ScreenshotIsAPngOfTheFrame) {
    Cube(renderer_.FindMaterial("green"), {0.0f, 0.5f, 0.0f}, 3.0f);
    renderer_.BeginFrame();
    renderer_.EndFrame();
    const auto path = std::filesystem::temp_directory_path() / "wr_render_test_shot.png";
    // Saved after EndFrame and before Present, while the finished frame can still be read.
    const RenderStatus status = renderer_.SaveScreenshot(path);
    renderer_.Present();
    ASSERT_TRUE(status.ok) << status.message;
    Image loaded;
    ASSERT_TRUE(Image::LoadFile(path, loaded).ok);
    // The picture is already decoded into memory, so the file can go before the checks.
    std::filesystem::remove(path);
    EXPECT_EQ(loaded.width, renderer_.DrawableSize().x);
    EXPECT_EQ(loaded.height, renderer_.DrawableSize().y);
    // Size 3 around y = 0.5 puts the top face at 0.5 + 1.5 = 2.
    const glm::vec3 centre = renderer_.MainCamera().WorldToScreenPoint({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(Dominant(PixelAt(loaded, centre)), 1);
    // A folder that does not exist is an error with the path, not a crash.
    const RenderStatus bad = renderer_.SaveScreenshot("/nonexistent/folder/shot.png");
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.message.find("/nonexistent/folder/shot.png"), std::string::npos);
}

TEST_F(RendererTest, DepthHidesCanvasBehindCubes) {
    // A world canvas lying on the floor under a cube: the cube covers it.
    Cube(renderer_.FindMaterial("blue"), {0.0f, 0.5f, 0.0f}, 1.0f);
    const WorldCanvasId id = renderer_.CreateWorldCanvas();
    renderer_.BeginFrame();
    Canvas2D* canvas = renderer_.GetWorldCanvas(id);
    ASSERT_NE(canvas, nullptr);
    // The quarter turn about x lays the canvas flat, with its y axis along world z. The 4 by 4
    // rectangle then covers -2 to 2 in x and z, just above y = 0.
    canvas->transform = glm::rotate(glm::translate(glm::mat4(1.0f), {-2.0f, 0.01f, -2.0f}),
                                    glm::radians(90.0f), {1.0f, 0.0f, 0.0f});
    canvas->DrawRect({0, 0, 4, 4}, {1, 0, 0, 1});
    renderer_.EndFrame();
    const Image image = renderer_.ReadPixels();
    renderer_.Present();
    const Camera& camera = renderer_.MainCamera();
    // The canvas is drawn across this spot too, but the cube's top is nearer to the camera and
    // must win.
    EXPECT_EQ(Dominant(PixelAt(image, glm::vec2(camera.WorldToScreenPoint({0.0f, 1.0f, 0.0f})))), 2);
    // This is about (3.6, 3.6) on the canvas, clear of the cube, so the red proves that the canvas
    // was drawn at all.
    EXPECT_EQ(Dominant(PixelAt(image, glm::vec2(camera.WorldToScreenPoint({1.6f, 0.0f, 1.6f})))), 0);
}

TEST(RendererHandlesTest, DestroyedHandlesStayGoneWhenTheSlotIsReused) {
    Renderer renderer;
    RendererConfig config;
    config.headless = true;
    ASSERT_TRUE(renderer.Init(config).ok);
    const InstanceId first = renderer.CreateInstance(MeshKind::RoundedCube, renderer.FindMaterial("red"));
    renderer.DestroyInstance(first);
    const InstanceId second = renderer.CreateInstance(MeshKind::RoundedCube, renderer.FindMaterial("blue"));
    // The slot is the same, so the index alone cannot tell the two handles apart; the checks below
    // need the rest of the handle to differ.
    EXPECT_EQ(first.index, second.index);
    EXPECT_FALSE(renderer.IsAlive(first));
    EXPECT_TRUE(renderer.IsAlive(second));
    renderer.DestroyInstance(first);  // a stale handle must not remove the new cube
    EXPECT_TRUE(renderer.IsAlive(second));
    EXPECT_EQ(renderer.InstanceCount(), 1u);
    // A default handle must not match a live slot, so it can stand for "no instance".
    EXPECT_FALSE(renderer.IsAlive(InstanceId{}));
    // Unknown materials fall back to the neutral look rather than drawing nothing.
    const InstanceId third = renderer.CreateInstance(MeshKind::Box, 999);
    EXPECT_TRUE(renderer.IsAlive(third));
}

TEST(RendererHeadlessTest, RunsFramesWithoutAWindow) {
    Renderer renderer;
    RendererConfig config;
    config.headless = true;
    ASSERT_TRUE(renderer.Init(config).ok);
    EXPECT_TRUE(renderer.IsHeadless());
    EXPECT_FALSE(renderer.GetWindow().IsOpen());
    RenderDemoScene scene;
    // The same scene code as in the drawing test, so callers need no separate path for headless
    // use.
    scene.Build(renderer, 1);
    renderer.BeginFrame();
    scene.Frame(renderer, 0.016f);
    renderer.EndFrame();
    renderer.Present();
    // The whole frame cycle runs, but nothing is sent to a graphics driver.
    EXPECT_EQ(renderer.LastFrameStats().drawCalls, 0);
    // Layout still works: text can be measured for screens laid out headless.
    EXPECT_GT(renderer.ScreenCanvas().MeasureText("Word", {}).x, 0.0f);
    // There is no frame to save, and the status has to give that reason instead of writing an
    // empty picture.
    const RenderStatus shot = renderer.SaveScreenshot("/tmp/never.png");
    EXPECT_FALSE(shot.ok);
    EXPECT_NE(shot.message.find("headless"), std::string::npos);
}

TEST(RendererInitTest, FailuresComeBackAsStatusWithTheReason) {
    {
        Renderer renderer;
        RendererConfig config;
        // A zero width is refused with a message about the window size, and the renderer stays not
        // ready.
        config.window.width = 0;
        const RenderStatus status = renderer.Init(config);
        EXPECT_FALSE(status.ok);
        EXPECT_NE(status.message.find("window size"), std::string::npos) << status.message;
        EXPECT_FALSE(renderer.IsReady());
    }
    // No such video driver: SDL cannot start, and the renderer says so instead of crashing. Runs in a
    // fresh child process because SDL video, once up, stays up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 when Init failed with a message and left the
    // renderer not ready, 1 otherwise. The driver variable is set in the child only, so later
    // tests keep their environment. _Exit leaves without running exit handlers or static
    // destructors.
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
            Renderer renderer;
            RendererConfig config;
            config.window.hidden = true;
            const RenderStatus status = renderer.Init(config);
            std::_Exit(!status.ok && !status.message.empty() && !renderer.IsReady() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Engine
