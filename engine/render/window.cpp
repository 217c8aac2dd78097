#include "engine/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>

#include "engine/core/app_identity.h"
#include "engine/core/logger.h"
#include "engine/render/play_area.h"

namespace Engine {

namespace {

void SetContextAttributes() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

}  // namespace

Window::~Window() {
    Close();
}

RenderStatus Window::Open(const WindowConfig& config) {
    Close();
    if (config.width <= 0 || config.height <= 0) {
        return RenderStatus::Fail("window size must be positive, got " + std::to_string(config.width) + "x" +
                                  std::to_string(config.height));
    }
    // Video stays up once started: input pumps its events, and the GL driver loads once per process
    // (the software driver does not survive being unloaded and loaded again cleanly).
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return RenderStatus::Fail(std::string("SDL video could not start: ") + SDL_GetError());
    }
    // SDL unloads the GL library with the last GL window; holding one reference of our own keeps the
    // driver loaded between windows (and its memory attributable at exit).
    static bool glLibraryHeld = false;
    if (!glLibraryHeld) {
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            return RenderStatus::Fail(std::string("OpenGL library could not be loaded: ") + SDL_GetError());
        }
        glLibraryHeld = true;
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // The preferred size, shrunk to the display's usable area: a window taller than the screen would
    // hide its bottom controls, and one taller than the panels leave free its title bar.
    glm::ivec2 size{config.width, config.height};
    glm::ivec2 position{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED)};
    SDL_Rect usable{};
    if (config.fitToDisplay && !config.hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
        usable.w > 0 && usable.h > 0) {
        size = PlayArea::FirstWindowSize({usable.w, usable.h}, size);
        position = {usable.x + (usable.w - size.x) / 2, usable.y + (usable.h - size.y) / 2};
        if (size != glm::ivec2(config.width, config.height)) {
            Logger::Info("window: " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                         " to fit the display's " + std::to_string(usable.w) + "x" +
                         std::to_string(usable.h) + " usable area");
        }
    }

    const std::string title = config.title.empty() ? AppIdentity::Get().productName : config.title;
    SetContextAttributes();
    window_ = SDL_CreateWindow(title.c_str(), position.x, position.y, size.x, size.y, flags);
    if (window_ == nullptr) {
        const std::string error = std::string("window could not be created: ") + SDL_GetError();
        Close();
        return RenderStatus::Fail(error);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        const std::string error =
            std::string("OpenGL 3.3 core context could not be created: ") + SDL_GetError();
        Close();
        return RenderStatus::Fail(error);
    }
    if (config.fullscreen && !config.hidden) {
        SetFullscreen(true);
    }
    if (epoxy_gl_version() < 33) {
        Close();
        return RenderStatus::Fail("OpenGL 3.3 is required, the driver offers " +
                                  std::to_string(epoxy_gl_version() / 10) + "." +
                                  std::to_string(epoxy_gl_version() % 10));
    }

    vsyncOn_ = false;
    if (config.vsync) {
        // Adaptive vsync first, then plain vsync; without either the frame loop paces itself.
        vsyncOn_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    glRenderer_ = rendererName != nullptr ? rendererName : "unknown";
    Logger::Info("render: OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                 std::to_string(epoxy_gl_version() % 10) + " on " + glRenderer_ +
                 (vsyncOn_ ? ", vsync" : ", no vsync"));
    return RenderStatus::Ok();
}

bool Window::IsSoftwareGl(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* name : {"llvmpipe", "softpipe", "software"}) {
        if (lower.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Window::Close() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

bool Window::SetFullscreen(bool on) {
    if (window_ == nullptr) {
        return false;
    }
    // The window itself is also made to cover the display: without a window manager to honour the
    // fullscreen request it still fills the screen; leaving gives the old place back.
    if (on && !IsFullscreen()) {
        SDL_GetWindowPosition(window_, &windowedRect_.x, &windowedRect_.y);
        SDL_GetWindowSize(window_, &windowedRect_.w, &windowedRect_.h);
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) == 0) {
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Logger::Warning(std::string("window: fullscreen could not be switched ") + (on ? "on" : "off") +
                        ": " + SDL_GetError());
        return false;
    }
    if (!on && windowedRect_.w > 0 && windowedRect_.h > 0) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedRect_.w, windowedRect_.h);
        SDL_SetWindowPosition(window_, windowedRect_.x, windowedRect_.y);
    }
    return true;
}

bool Window::IsFullscreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::Swap() {
    if (window_ != nullptr) {
        SDL_GL_SwapWindow(window_);
    }
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{0, 0};
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &size.x, &size.y);
    }
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0, 0};
    if (window_ != nullptr) {
        SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    }
    return size;
}

float Window::PixelScale() const {
    const glm::ivec2 points = Size();
    const glm::ivec2 pixels = DrawableSize();
    return points.x > 0 ? static_cast<float>(pixels.x) / static_cast<float>(points.x) : 1.0f;
}

}  // namespace Engine

// Mesa's software driver keeps a few blocks it never frees; they are the driver's, not ours, and would
// fail every sanitized run that opens a window. Only the driver's own modules are named here.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n";
}
