/*
 * Runs the menu panels with a real renderer behind a hidden window, so that a test can tap its way
 * to a state and write the picture to a PNG file. The renderer starts before the base fixture and
 * shuts down after it. In between, a render hook draws the UI in each frame, and a picture is
 * requested first and written while further frames run.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/scene/render_context.h"
#include "engine/ui/sprites.h"
#include "progress/minigame/menu_panels_fixture.h"

// The menu's panels drawn offscreen at 720 x 1280, each picture saved. WR_SCREENS_SHOTS=<folder> keeps
// them for a person to look at.
class MenuPanelsRenderTest : public MenuPanelsTest {
protected:
    void SetUp() override {
        Engine::RendererConfig config;
        config.window.width = static_cast<int>(kScreen.x);
        config.window.height = static_cast<int>(kScreen.y);
        config.window.hidden = true;
        config.window.vsync = false;
        const Engine::RenderStatus status = renderer.Init(config);
        if (!status.ok) {
            GTEST_SKIP() << "no OpenGL 3.3 context here: " << status.message;
        }
        MenuPanelsTest::SetUp();
        // The fixture's runtime reset dropped the drawing hooks.
        Engine::RenderContext::Uninstall();
        Engine::RenderContext::Install(renderer);
        uiPass = Engine::Runtime::AddHook(Engine::FramePhase::Render,
                                          [this] { Engine::UI::UISystem::Draw(renderer.ScreenCanvas()); });
        shots = folder / "shots";
        if (const char* keep = std::getenv("WR_SCREENS_SHOTS")) {
            shots = keep;
        }
        std::filesystem::create_directories(shots);
    }
    void TearDown() override {
        // When SetUp skipped for want of a context, uiPass is still -1 and there is no hook to
        // remove.
        if (uiPass >= 0) {
            Engine::Runtime::RemoveHook(uiPass);
        }
        MenuPanelsTest::TearDown();
        Engine::RenderContext::Uninstall();
        Engine::UI::Sprites::Clear();
        renderer.Shutdown();
    }
    // Saves what is drawn now; true when the picture was written.
    bool Shot(const std::string& name) {
        bool saved = false;
        const std::filesystem::path path = shots / (name + ".png");
        Engine::RenderContext::RequestScreenshot(path, 0.0f,
                                                 [&](bool ok, const std::string&) { saved = ok; });
        // At 0.02 s a frame this runs about five frames, in which the request is served. If
        // nothing reports success, saved stays false and file_size, which throws for a missing
        // file, is not reached.
        Wait(0.1);
        return saved && std::filesystem::file_size(path) > 0;
    }

    Engine::Renderer renderer;
    int uiPass = -1;
    std::filesystem::path shots;
};
