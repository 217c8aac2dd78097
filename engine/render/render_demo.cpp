/*
 * Builds and runs a sample scene that exercises the renderer: lettered cubes on a floor, particle
 * effects, a canvas lying in the world and a screen panel. RunRenderDemo sets up the renderer,
 * calls Build once, then calls Frame with a fixed time step until a limit, a quit event or a
 * finished screenshot stops it. Frame relies on the cube positions and the canvas handle that
 * Build stored. The panel shows fixed sample values and keeps no state between frames.
 */
#include "engine/render/render_demo.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/app_identity.h"
#include "engine/core/logger.h"
#include "engine/core/random.h"

namespace Engine {

namespace {

constexpr const char* kColourNames[4] = {"yellow", "blue", "green", "red"};
// Same order as kColourNames, so one index from 0 to 3 means the same colour in both.
const glm::vec4 kBurstColours[4] = {{1.0f, 0.8f, 0.3f, 1.0f},
                                    {0.4f, 0.65f, 1.0f, 1.0f},
                                    {0.45f, 0.88f, 0.5f, 1.0f},
                                    {1.0f, 0.45f, 0.45f, 1.0f}};

// Unpacks 0xRRGGBB into channels from 0 to 1: 0xC9C2E8 gives 201, 194 and 232 over 255, about
// 0.79, 0.76 and 0.91. Alpha is passed separately.
glm::vec4 Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

constexpr int kWordBarSlots = 6;
// Left, far corner of the bar. The bar is 7.3 world units wide, so starting at -3.65 centres it on
// x = 0. Both the canvas and the cubes placed on it are positioned from here.
const glm::vec3 kWordBarOrigin{-3.65f, 2.6f, 3.9f};

}  // namespace

void RenderDemoScene::Build(Renderer& renderer, std::uint32_t seed) {
    seed_ = seed;
    // The cube layout draws from this one generator in loop order, so the same seed repeats the
    // scene, and an extra draw in the loop would change the cubes after it.
    Random random(seed);
    auto uniform = [&random](float low, float high) { return random.Range(low, high); };

    Camera& camera = renderer.MainCamera();
    camera.fieldOfView = 50.0f;
    camera.position = {0.0f, 17.0f, 6.0f};
    camera.LookAt({0.0f, 0.0f, 0.4f});
    renderer.clearColour = Hex(0xC9C2E8);
    renderer.SetShadowPlane(true, 0.0f);
    renderer.Particles().SetSeed(seed);

    const MaterialId floorMaterial = renderer.CreateMaterial({"floor", Hex(0xD9D3F2), Hex(0xFFFFFF), 0.05f});
    floor_ = renderer.CreateInstance(MeshKind::Box, floorMaterial);
    // Half a unit thick and centred at -0.25, a unit box has its top at y = 0, the height of the
    // shadow plane.
    renderer.SetTransform(
        floor_, glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, -0.25f, 0.0f}), {40.0f, 0.5f, 40.0f}));

    // Letters of a few words plus random fill, as a level would mix them.
    const std::u32string letters = U"KELİMEYARIŞÇĞÖÜSTARWORDGAMEBLUECUBEPILE";
    // The two lists run in parallel: positions_[i] is the centre of cubes_[i], which Frame uses to
    // place bursts.
    cubes_.clear();
    positions_.clear();
    MaterialId colours[4];
    for (int i = 0; i < 4; ++i) {
        colours[i] = renderer.FindMaterial(kColourNames[i]);
    }
    // A loose grid with jitter, a second layer resting on the first here and there.
    const int columns = 8;
    for (int i = 0; i < kCubeCount; ++i) {
        // The first 70 cubes fill the ground row by row: cube 69 lands in column 5 of row 8. Later
        // ones take every third slot from 4 on, so cubes 70, 71 and 72 go above slots 4, 7 and 10.
        const int layer = i < 70 ? 0 : 1;
        const int slot = layer == 0 ? i : (i - 70) * 3 + 4;
        const int column = slot % columns;
        const int row = slot / columns;
        glm::vec3 position{(static_cast<float>(column) - 3.5f) * 1.02f + uniform(-0.1f, 0.1f),
                           0.5f + layer * 1.0f,
                           (static_cast<float>(row) - 4.5f) * 1.06f + uniform(-0.1f, 0.1f) + 0.2f};
        // The upper layer is shifted off the grid so its cubes straddle those below, and raised
        // slightly to leave a small gap.
        if (layer == 1) {
            position.x += 0.3f;
            position.z += 0.4f;
            position.y += 0.02f;
        }
        const float yaw = uniform(-0.5f, 0.5f);
        // Ground cubes stay flat and draw no random number here; only the upper layer leans.
        const float tilt = layer == 1 ? uniform(-0.25f, 0.25f) : 0.0f;
        glm::mat4 model = glm::translate(glm::mat4(1.0f), position);
        model = glm::rotate(model, yaw, {0.0f, 1.0f, 0.0f});
        // The matrices apply right to left: the cube tilts about its own x axis, turns about the
        // vertical, and is moved into place last. Translating in any other position would swing it
        // around the origin.
        model = glm::rotate(model, tilt, {1.0f, 0.0f, 0.0f});
        const MaterialId material = colours[static_cast<size_t>(random.Range(0, 4))];
        const InstanceId cube = renderer.CreateInstance(MeshKind::RoundedCube, material);
        renderer.SetTransform(cube, model);
        // Wraps round after the last letter. A u32string holds one code point per element, so
        // indexing never cuts a letter such as Ş in half, as it could in UTF-8.
        renderer.SetLetter(cube, letters[static_cast<size_t>(i) % letters.size()]);
        cubes_.push_back(cube);
        positions_.push_back(position);
    }
    // Two highlighted cubes show the outline.
    renderer.SetOutline(cubes_[12], true, Hex(0xFFFFFF));
    renderer.SetOutline(cubes_[40], true, Hex(0xFFF27A));

    // The letters already placed sit in the word bar in the neutral look.
    wordBar_ = renderer.CreateWorldCanvas();
    const MaterialId neutral = renderer.FindMaterial("default");
    const char32_t placed[] = {U'K', U'E', U'L', U'İ'};
    for (int i = 0; i < 4; ++i) {
        // Matches the slots in DrawWordBar at 100 canvas units per world unit: slot 0 spans 10 to
        // 120, so its middle is 65, or 0.65 here, and the next is 1.2 further on. Depth 0.75 is
        // the middle of the slot's 20 to 130. Height 0.47 is just over half of the 0.92 scale,
        // which keeps a unit cube barely above the canvas.
        const glm::vec3 centre = kWordBarOrigin + glm::vec3((65.0f + i * 120.0f) / 100.0f, 0.47f, 0.75f);
        const InstanceId cube = renderer.CreateInstance(MeshKind::RoundedCube, neutral);
        renderer.SetTransform(cube, glm::scale(glm::translate(glm::mat4(1.0f), centre), glm::vec3(0.92f)));
        renderer.SetLetter(cube, placed[i]);
        // These cubes float with the bar, well above the floor, so their shadows would fall among
        // the pile.
        renderer.SetCastsShadow(cube, false);
        placed_.push_back(cube);
    }
}

// Needs Build to have run: the burst index is taken modulo the number of cubes, which must not be
// zero. New effects are started before the particle update, so they appear in the same frame.
void RenderDemoScene::Frame(Renderer& renderer, float dt) {
    time_ += dt;
    // The outline throbs between 3 and 8 pixels like a clue highlight.
    renderer.SetOutlineDilation(static_cast<int>(5.5f + 2.5f * std::sin(time_ * 6.0f)));
    nextBurst_ -= dt;
    if (nextBurst_ <= 0.0f) {
        // Restarted from the full interval, not increased by it, so a long dt gives one late burst
        // and no series to catch up.
        nextBurst_ = 0.7f;
        // Picks a cube from the time and the seed, without a random draw. At 1.45 s with seed 5
        // this is 14 + 5 = cube 19, and 19 % 4 selects the red burst. The colour follows the
        // index, not the cube's own material.
        const auto which =
            static_cast<size_t>(static_cast<std::uint32_t>(time_ * 10.0f) + seed_) % cubes_.size();
        BurstDesc burst;
        burst.position = positions_[which] + glm::vec3(0.0f, 0.8f, 0.0f);
        burst.colour = kBurstColours[which % 4];
        burst.count = 28;
        renderer.Particles().Burst(burst);
    }
    // The sweep that clears a finished word runs along the bar now and then.
    nextSweep_ -= dt;
    if (nextSweep_ <= 0.0f) {
        nextSweep_ = 2.5f;
        SweepDesc sweep;
        sweep.from = kWordBarOrigin + glm::vec3(0.0f, 0.8f, 0.75f);
        // Six slots of 1.2 units make a path of 7.2, nearly the full bar, along the middle of its
        // depth.
        sweep.to = sweep.from + glm::vec3(kWordBarSlots * 1.2f, 0.0f, 0.0f);
        sweep.duration = 0.45f;
        renderer.Particles().Sweep(sweep);
    }
    // The one place the demo advances particles, so it must run once per frame, or effects would
    // stop or play too fast.
    renderer.Particles().Update(dt);
    DrawWordBar(renderer);
    DrawPanel(renderer);
}

void RenderDemoScene::DrawWordBar(Renderer& renderer) {
    // The handle is looked up again each frame, and without a canvas the bar is skipped.
    Canvas2D* canvas = renderer.GetWorldCanvas(wordBar_);
    if (canvas == nullptr) {
        return;
    }
    // 100 canvas units per world unit, lying flat above the pile near the bottom of the view; canvas
    // y runs towards the player (+z), so it reads like the screen.
    canvas->transform = glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), kWordBarOrigin),
                                               glm::radians(-90.0f), {1.0f, 0.0f, 0.0f}),
                                   {0.01f, -0.01f, 0.01f});
    canvas->pixelScale = 0.55f;
    // Each slot takes 120 units, a gap of 10 and a face of 110; the extra 10 closes the right end,
    // giving 730.
    const Rect bar{0.0f, 0.0f, kWordBarSlots * 120.0f + 10.0f, 150.0f};
    canvas->DrawSoftShadow({bar.x + 6, bar.y + 10, bar.width, bar.height}, Hex(0x2A1F4D, 0.35f), 36.0f,
                           18.0f);
    canvas->DrawGradient(bar, Hex(0x8F7BEA), Hex(0x6E5BD0), 36.0f);
    for (int i = 0; i < kWordBarSlots; ++i) {
        const Rect slot{10.0f + i * 120.0f, 20.0f, 110.0f, 110.0f};
        canvas->DrawRect(slot, Hex(0xFFFFFF, 0.22f), 22.0f);
    }
}

void RenderDemoScene::DrawPanel(Renderer& renderer) {
    Canvas2D& ui = renderer.ScreenCanvas();
    const glm::vec2 screen = glm::vec2(renderer.ScreenSize());
    // Every length is multiplied by this, vertical ones too, so the panel keeps its proportions at
    // any width: 540 gives 1 and 1080 gives 2.
    const float s = screen.x / 540.0f;  // laid out for a 540-wide reference screen

    // Top bar: two players, their stars and the clock.
    const Rect bar{12 * s, 14 * s, screen.x - 24 * s, 118 * s};
    ui.DrawSoftShadow({bar.x, bar.y + 6 * s, bar.width, bar.height}, Hex(0x2A1F4D, 0.35f), 28 * s, 14 * s);
    ui.DrawGradient(bar, Hex(0xFFFFFF), Hex(0xEEE9FF), 28 * s);

    TextStyle name;
    name.face = FontFace::Bold;
    name.size = 20 * s;
    TextStyle small;
    small.face = FontFace::Regular;
    small.size = 15 * s;

    const float avatar = 62 * s;
    const glm::vec4 sides[2] = {Hex(0x4C8DF6), Hex(0xF2616B)};
    const char* names[2] = {"You", "Derya"};
    const char* scores[2] = {"1.250", "980"};
    for (int side = 0; side < 2; ++side) {
        // The second player mirrors the first. On a 540-wide screen the avatars start at x = 26
        // and x = 452, each 14 in from its end of the bar.
        const float x = side == 0 ? bar.x + 14 * s : bar.x + bar.width - 14 * s - avatar;
        const Rect picture{x, bar.y + 14 * s, avatar, avatar};
        ui.DrawRect({picture.x - 3 * s, picture.y - 3 * s, avatar + 6 * s, avatar + 6 * s}, Hex(0xFFFFFF),
                    avatar);
        // Brightens the start of the gradient by a tenth. The fourth factor is 1 so that alpha
        // stays as it is.
        ui.DrawGradient(picture, sides[side] * glm::vec4(1.1f, 1.1f, 1.1f, 1.0f), sides[side], avatar * 0.5f);
        TextStyle initial = name;
        initial.size = 30 * s;
        initial.align = TextAlign::Center;
        initial.maxWidth = avatar;
        ui.DrawText({picture.x, picture.y + 12 * s}, side == 0 ? "Y" : "D", Hex(0xFFFFFF), initial);

        TextStyle label = name;
        label.align = side == 0 ? TextAlign::Left : TextAlign::Right;
        label.maxWidth = 120 * s;
        // The text box is 120 wide on either side. For the right-hand player it ends 10 before the
        // avatar, and right alignment puts the text against that edge.
        const float textX = side == 0 ? x + avatar + 10 * s : x - 10 * s - 120 * s;
        ui.DrawText({textX, bar.y + 14 * s}, names[side], Hex(0x3B2F6B), label);
        TextStyle scoreStyle = small;
        scoreStyle.align = label.align;
        scoreStyle.maxWidth = 120 * s;
        ui.DrawText({textX, bar.y + 40 * s}, scores[side], Hex(0x7A6FA3), scoreStyle);
        // star bar
        const Rect track{side == 0 ? x : x + avatar - 150 * s, bar.y + 88 * s, 150 * s, 16 * s};
        // The right-hand track ends level with the outer edge of its avatar and extends inwards,
        // from 364 to 514 at the reference width.
        ui.DrawRect(track, Hex(0xDCD5F5), 8 * s);
        Fill fill;
        fill.method = FillMethod::Horizontal;
        fill.amount = side == 0 ? 0.62f : 0.4f;
        fill.origin = side == 0 ? 0 : 1;
        ui.DrawGradient(track, Hex(0xFFD45C), Hex(0xFFB23F), 8 * s, fill);
    }

    // The clock: a draining ring around the seconds left.
    const float clock = 74 * s;
    const Rect dial{screen.x * 0.5f - clock * 0.5f, bar.y + 20 * s, clock, clock};
    ui.DrawRect(dial, Hex(0x3B2F6B), clock * 0.5f);
    Fill ring;
    ring.method = FillMethod::Radial;
    ring.amount = 0.72f;
    ui.DrawRect({dial.x + 4 * s, dial.y + 4 * s, clock - 8 * s, clock - 8 * s}, Hex(0x7EE0A0), clock, ring);
    // Covers the middle of the ring shape. With insets of 4 and 10, a band 6 wide stays visible,
    // inside a dark rim of 4.
    ui.DrawRect({dial.x + 10 * s, dial.y + 10 * s, clock - 20 * s, clock - 20 * s}, Hex(0x3B2F6B), clock);
    TextStyle clockText = name;
    clockText.size = 22 * s;
    clockText.align = TextAlign::Center;
    clockText.maxWidth = clock;
    ui.DrawText({dial.x, dial.y + clock * 0.5f - 14 * s}, "1:24", Hex(0xFFFFFF), clockText);

    // The word being spelled, with the placed letters in colour.
    const Rect wordPanel{screen.x * 0.5f - 150 * s, bar.y + bar.height + 14 * s, 300 * s, 48 * s};
    ui.DrawSoftShadow(wordPanel, Hex(0x2A1F4D, 0.25f), 24 * s, 10 * s);
    ui.DrawRect(wordPanel, Hex(0x3B2F6B, 0.92f), 24 * s);
    // Two spans in one call, so the whole word is centred as a unit while the colour changes after
    // its fourth letter. Those four are the letters Build puts on the word bar.
    const TextSpan word[] = {{"KELİ", Hex(0xFFD45C)}, {"ME", Hex(0xFFFFFF, 0.55f)}};
    TextStyle wordStyle = name;
    wordStyle.size = 28 * s;
    wordStyle.align = TextAlign::Center;
    wordStyle.maxWidth = wordPanel.width;
    wordStyle.shadowColour = Hex(0x000000, 0.3f);
    ui.DrawText({wordPanel.x, wordPanel.y + 7 * s}, word, wordStyle);

    // Booster buttons along the bottom edge.
    const char* boosters[5] = {"?", "⇄", "↺", "+", "★"};
    const float button = 64 * s;
    // Five buttons leave six equal gaps, counting both edges. At the reference width that is (540
    // - 320) / 6, about 36.7. As buttons scale with the width, the gap stays positive.
    const float gap = (screen.x - 5 * button) / 6.0f;
    for (int i = 0; i < 5; ++i) {
        const Rect b{gap + i * (button + gap), screen.y - button - 22 * s, button, button};
        ui.DrawSoftShadow({b.x, b.y + 5 * s, b.width, b.height}, Hex(0x2A1F4D, 0.35f), 20 * s, 8 * s);
        ui.DrawGradient(b, Hex(0xFFE08A), Hex(0xFFB84D), 20 * s);
        TextStyle icon = name;
        icon.size = 30 * s;
        icon.align = TextAlign::Center;
        icon.maxWidth = button;
        ui.DrawText({b.x, b.y + 12 * s}, boosters[i], Hex(0x7A3E00), icon);
        // Overhangs the button's top right corner by 6 in both directions: it starts 42 across a
        // button 64 wide and is 28 wide itself.
        const Rect badge{b.x + button - 22 * s, b.y - 6 * s, 28 * s, 28 * s};
        ui.DrawRect(badge, Hex(0xF2616B), 14 * s);
        TextStyle count = small;
        count.face = FontFace::Bold;
        count.size = 15 * s;
        count.align = TextAlign::Center;
        count.maxWidth = badge.width;
        ui.DrawText({badge.x, badge.y + 5 * s}, std::to_string(i + 1), Hex(0xFFFFFF), count);
    }
}

// Returns 0 on success and 1 when the renderer fails to start, the screenshot cannot be saved, or
// the run ends before the screenshot was due.
int RunRenderDemo(const RenderDemoOptions& options) {
    Renderer renderer;
    RendererConfig config;
    config.window.title = AppIdentity::Get().productName + " - render check";
    config.window.width = options.width;
    config.window.height = options.height;
    config.window.hidden = options.hidden;
    if (RenderStatus status = renderer.Init(config); !status.ok) {
        Logger::Error("render demo: " + status.message);
        return 1;
    }
    RenderDemoScene scene;
    scene.Build(renderer, options.seed);
    StatsPrinter printer;
    // The scene advances by this much per frame whatever the real frame time, so a given frame
    // number shows the same moment on a fast or slow machine. The steady clock feeds only the
    // statistics.
    constexpr float kStep = 1.0f / 60.0f;
    double simulated = 0.0;
    // With no path given, the screenshot counts as done, which turns off both the capture and the
    // check after the loop.
    bool shot = options.screenshot.empty();
    int exitCode = 0;
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0;; ++frame) {
        SDL_Event event;
        bool quit = false;
        // Drains the whole queue and remembers a quit event, even if others follow it.
        while (SDL_PollEvent(&event) != 0) {
            quit = quit || event.type == SDL_QUIT;
        }
        // Zero turns a limit off. With both at zero, the loop runs until a quit event or the
        // hidden screenshot exit below.
        if (quit || (options.frames > 0 && frame >= options.frames) ||
            (options.seconds > 0.0 && simulated >= options.seconds)) {
            break;
        }
        renderer.BeginFrame();
        scene.Frame(renderer, kStep);
        renderer.EndFrame();
        simulated += kStep;
        // Taken after EndFrame but before Present, since the contents of the back buffer are not
        // guaranteed after a swap. With screenshotAfter at 0.5, the 30th frame is the one saved.
        if (!shot && simulated >= options.screenshotAfter) {
            shot = true;
            if (RenderStatus status = renderer.SaveScreenshot(options.screenshot); !status.ok) {
                Logger::Error("render demo: " + status.message);
                exitCode = 1;
            } else {
                Logger::Info("render demo: screenshot saved to " + options.screenshot.string());
            }
            // A hidden window gives the user nothing to close, so a run without limits ends once
            // its picture has been attempted.
            if (options.frames == 0 && options.seconds == 0.0 && options.hidden) {
                break;
            }
        }
        renderer.Present();
        const auto now = std::chrono::steady_clock::now();
        if (options.stats) {
            printer.OnFrame(std::chrono::duration<double>(now - last).count(), renderer.LastFrameStats());
        }
        last = now;
    }
    // Reached without a picture when a limit or quit came first, such as 10 frames with a
    // screenshot due at 0.5 s. Reporting failure keeps a script from expecting the file.
    if (!shot) {
        Logger::Error("render demo: stopped before the screenshot time");
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace Engine
