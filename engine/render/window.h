#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/render_status.h"

struct SDL_Window;

namespace Engine {

struct WindowConfig {
    std::string title;  // empty: the app's product name (AppIdentity)
    int width = 720;    // window coordinates (points), not pixels
    int height = 1280;
    bool resizable = true;
    bool hidden = false;  // tests and screenshots do not need to show the window
    // A shown window is fitted to the display's usable area (see PlayArea::FirstWindowSize), with
    // width x height as the size it prefers.
    bool fitToDisplay = true;
    // Fills the display (at the desktop's resolution) instead of opening as a window.
    bool fullscreen = false;
    bool vsync = true;
};

// An SDL window with an OpenGL 3.3 core context and a single-sampled framebuffer (the renderer
// multisamples into a target of its own when that pays on the driver). Works with SDL's offscreen video
// driver too, so the same code draws without a display. Starts SDL's video subsystem when needed and leaves
// it running on close (SDL_Quit at exit ends it).
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // lifetime
    // Opens the window and its context; on failure nothing is left open and the status says why.
    RenderStatus Open(const WindowConfig& config);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    // display
    // Switches between fullscreen (the desktop's resolution) and a window; false when refused.
    bool SetFullscreen(bool on);
    bool IsFullscreen() const;

    // frame
    void Swap();
    // Size in window coordinates: what mouse and touch events report.
    glm::ivec2 Size() const;
    // Size of the framebuffer in pixels (larger than Size() on HiDPI screens).
    glm::ivec2 DrawableSize() const;
    // Pixels per window coordinate.
    float PixelScale() const;

    // info
    SDL_Window* Handle() const { return window_; }
    bool VsyncOn() const { return vsyncOn_; }
    const std::string& GlRenderer() const { return glRenderer_; }
    // Whether the context draws on the CPU (Mesa's llvmpipe and softpipe, other software rasterisers).
    bool SoftwareGl() const { return IsSoftwareGl(glRenderer_); }
    static bool IsSoftwareGl(std::string_view glRenderer);

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsyncOn_ = false;
    std::string glRenderer_;
    // where the window was before fullscreen, to go back to
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowedRect_;
};

}  // namespace Engine
