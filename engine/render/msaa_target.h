#pragma once

#include <glm/vec2.hpp>

#include "engine/render/render_status.h"

namespace Engine {

// A multisampled colour, depth and stencil target the frame is drawn into, resolved into the window's
// own (single-sampled) framebuffer at the end of the frame. Keeping the window's framebuffer plain
// lets the renderer choose multisampling after it has seen the driver. Needs the GL context current.
class MsaaTarget {
public:
    MsaaTarget() = default;
    ~MsaaTarget() = default;  // GL objects go in Destroy(), while the context is still there
    MsaaTarget(const MsaaTarget&) = delete;
    MsaaTarget& operator=(const MsaaTarget&) = delete;

    // Makes the target size pixels large with samples samples (at most what the driver allows),
    // rebuilding it only when either changed. On failure nothing is kept and the status says why.
    RenderStatus Ensure(glm::ivec2 size, int samples);
    // Drawing goes into the target from here on.
    void Bind() const;
    // Copies the resolved colour into the window's framebuffer and leaves that bound.
    void ResolveToWindow() const;
    void Destroy();
    bool IsReady() const { return framebuffer_ != 0; }
    int Samples() const { return samples_; }

private:
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depthStencil_ = 0;
    glm::ivec2 size_{0};
    int samples_ = 0;
};

}  // namespace Engine
