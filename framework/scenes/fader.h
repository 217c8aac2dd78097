#pragma once

#include <functional>

#include <glm/vec4.hpp>

#include "framework/core/singleton_dd.h"

namespace Utilities {

// A persistent full-screen overlay that blends a colour over everything. Each frame while enabled the
// current colour moves towards the target by deltaColor × frame time; on arrival the completion runs
// once. The renderer reads OverlayColour() after the frame.
class Fader : public SingletonDD<Fader> {
public:
    static constexpr int kDrawDepth = -1000;
    static constexpr glm::vec4 kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kTransparentBlack{0.0f, 0.0f, 0.0f, 0.0f};

    std::function<void()> onFadeFinished;
    glm::vec4 currentColor = kTransparentBlack;
    glm::vec4 targetColor = kTransparentBlack;
    glm::vec4 deltaColor = kTransparentBlack;

    // To opaque black.
    void FadeIn(float duration, std::function<void()> onFinished = {});
    // From opaque black to transparent.
    void FadeOut(float duration, std::function<void()> onFinished = {});
    // Each form does nothing (and never calls onFinished) when duration <= 0.
    void StartFadeFrom(glm::vec4 color, float duration, std::function<void()> onFinished = {});
    void StartFadeTo(glm::vec4 color, float duration, std::function<void()> onFinished = {});
    void StartFadeFromTo(glm::vec4 colorStart, glm::vec4 colorEnd, float duration,
                         std::function<void()> onFinished = {});
    // The overlay texel, multiplied with the current colour when drawn (white by default).
    void SetColor(glm::vec4 color) { textureColor = color; }
    glm::vec4 TextureColor() const { return textureColor; }
    bool IsFading() const;

    // What the renderer lays over the screen now: transparent when nothing is drawn.
    static glm::vec4 OverlayColour();

    void Awake() override;
    void LateUpdate() override;

private:
    void Begin(glm::vec4 from, glm::vec4 to, float duration, std::function<void()> onFinished);

    glm::vec4 textureColor{1.0f};
};

}  // namespace Utilities
