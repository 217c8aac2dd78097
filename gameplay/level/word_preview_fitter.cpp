#include "gameplay/level/word_preview_fitter.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/tweens.h"

void WordPreviewFitter::Fit(int itemCount) {
    StartCoroutine(FitRoutine(itemCount));
}

float WordPreviewFitter::FitScale(int itemCount, float width, float height) const {
    int extra = 0;
    float factor = baseScaleFactor;
    if (itemCount > referenceItemCount) {
        extra = itemCount - referenceItemCount;
        factor = baseScaleFactor - scaleFactorStep * static_cast<float>(extra - 1);
    }
    const float aspect = width > 0.0f ? height / width : referenceHeight / referenceWidth;
    const float fit = std::min(referenceSize, (referenceHeight / referenceWidth) * referenceSize / aspect);
    return fit * (1.0f - factor * static_cast<float>(extra));
}

Engine::Routine WordPreviewFitter::FitRoutine(int itemCount) {
    co_await Engine::WaitForEndOfFrame();
    const float scale = FitScale(itemCount, screenWidth, screenHeight);
    Engine::Object* owner = &Owner();
    Engine::Tween::To<glm::vec3>([owner] { return owner->localScale; },
                                 [owner](glm::vec3 s) { owner->localScale = s; }, glm::vec3(scale), 0.25f)
        .SetTarget(owner->LifeToken(), owner);
}
