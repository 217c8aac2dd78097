/*
 * Owns an offscreen framebuffer with multisampled colour and depth-stencil renderbuffers, and
 * copies its colour into the window's framebuffer. Ensure has to succeed first, since it creates
 * the objects and records the size that ResolveToWindow copies; Bind then directs drawing into
 * them. Destroy returns the object to its empty state, and each failing path of Ensure goes
 * through it.
 */
#include "engine/render/msaa_target.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

namespace Engine {

RenderStatus MsaaTarget::Ensure(glm::ivec2 size, int samples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Clamped before the comparison with samples_: asking for 8 where the limit is 4 stores 4, so
    // the next request for 8 still matches and rebuilds nothing.
    samples = std::min(samples, static_cast<int>(maxSamples));
    if (samples <= 0) {
        Destroy();
        return RenderStatus::Fail("the driver offers no multisampling");
    }
    if (size.x <= 0 || size.y <= 0) {
        Destroy();
        return RenderStatus::Fail("no multisampled target for an empty frame of " + std::to_string(size.x) +
                                  "x" + std::to_string(size.y));
    }
    if (IsReady() && size == size_ && samples == samples_) {
        return RenderStatus::Ok();
    }
    Destroy();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // Asked while the new framebuffer is still bound, because the query looks at the current
    // binding.
    const GLenum complete = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (complete != GL_FRAMEBUFFER_COMPLETE) {
        // IsReady looks only at framebuffer_, which is already set here, so a refused target has
        // to be torn down.
        Destroy();
        return RenderStatus::Fail("the driver refused a " + std::to_string(samples) +
                                  "-sample target (framebuffer status " + std::to_string(complete) + ")");
    }
    size_ = size;
    samples_ = samples;
    return RenderStatus::Ok();
}

void MsaaTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void MsaaTarget::ResolveToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test would clip the blit. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MsaaTarget::Destroy() {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        framebuffer_ = 0;
    }
    if (colour_ != 0) {
        glDeleteRenderbuffers(1, &colour_);
        colour_ = 0;
    }
    if (depthStencil_ != 0) {
        glDeleteRenderbuffers(1, &depthStencil_);
        depthStencil_ = 0;
    }
    size_ = {0, 0};
    samples_ = 0;
}

}  // namespace Engine
