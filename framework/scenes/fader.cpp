#include "framework/scenes/fader.h"

#include <cmath>

#include "engine/core/time.h"

namespace Utilities {

void Fader::Awake() {
    SingletonDD<Fader>::Awake();
    // Nothing to draw until a fade starts.
    SetEnabled(false);
}

void Fader::FadeIn(float duration, std::function<void()> onFinished) {
    StartFadeTo(kOpaqueBlack, duration, std::move(onFinished));
}

void Fader::FadeOut(float duration, std::function<void()> onFinished) {
    StartFadeFromTo(kOpaqueBlack, kTransparentBlack, duration, std::move(onFinished));
}

void Fader::StartFadeFrom(glm::vec4 color, float duration, std::function<void()> onFinished) {
    Begin(color, glm::vec4(color.r, color.g, color.b, 0.0f), duration, std::move(onFinished));
}

void Fader::StartFadeTo(glm::vec4 color, float duration, std::function<void()> onFinished) {
    Begin(glm::vec4(color.r, color.g, color.b, 0.0f), color, duration, std::move(onFinished));
}

void Fader::StartFadeFromTo(glm::vec4 colorStart, glm::vec4 colorEnd, float duration,
                            std::function<void()> onFinished) {
    Begin(colorStart, colorEnd, duration, std::move(onFinished));
}

void Fader::Begin(glm::vec4 from, glm::vec4 to, float duration, std::function<void()> onFinished) {
    if (!(duration > 0.0f)) {
        return;
    }
    currentColor = from;
    targetColor = to;
    onFadeFinished = std::move(onFinished);
    deltaColor = (targetColor - currentColor) / duration;
    SetEnabled(true);
}

bool Fader::IsFading() const {
    return Enabled() && currentColor != targetColor;
}

void Fader::LateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    if (currentColor != targetColor) {
        // The fade arrives when its remaining change fits in this frame's step. Every channel moves in
        // proportion, so the channel changing fastest decides; this is the alpha check for every fade
        // that changes alpha, and still ends a fade between two colours of equal alpha.
        int channel = 3;
        for (int c = 0; c < 4; ++c) {
            if (std::fabs(deltaColor[c]) > std::fabs(deltaColor[channel])) {
                channel = c;
            }
        }
        const float remaining = std::fabs(currentColor[channel] - targetColor[channel]);
        if (remaining < std::fabs(deltaColor[channel]) * dt || deltaColor[channel] == 0.0f) {
            currentColor = targetColor;
            deltaColor = kTransparentBlack;
            auto finished = std::move(onFadeFinished);
            onFadeFinished = nullptr;
            if (finished) {
                finished();
            }
        } else {
            currentColor += deltaColor * dt;
        }
    }
    if (currentColor.a <= 0.0f && !IsFading()) {
        SetEnabled(false);
    }
}

glm::vec4 Fader::OverlayColour() {
    // Peek without creating the fader: no fader means nothing to draw.
    Fader* fader = instance.Get();
    if (!fader || !fader->Enabled() || fader->currentColor.a <= 0.0f) {
        return kTransparentBlack;
    }
    return fader->currentColor * fader->textureColor;
}

}  // namespace Utilities
