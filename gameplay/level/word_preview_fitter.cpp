/*
 * Computes a uniform scale from the play area's shape and the word's length, then tweens the owner
 * to it. Fit starts a coroutine that waits for the end of the frame, measures the area and hands
 * the size to FitScale, which holds all the arithmetic.
 */
#include "gameplay/level/word_preview_fitter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/object_tweens.h"
#include "engine/input/input.h"
#include "engine/render/play_area.h"

void WordPreviewFitter::Fit(int itemCount) {
    StartCoroutine(FitRoutine(itemCount));
}

// Past the reference count the total reduction is factor × extra, with factor itself easing down
// per letter. With the defaults, 7 letters give 1 - 0.1 × 1 = 0.9 of the fit, and 8 give 1 -
// 0.0956 × 2 = 0.8088.
float WordPreviewFitter::FitScale(int itemCount, float width, float height) const {
    int extra = 0;
    float factor = baseScaleFactor;
    if (itemCount > referenceItemCount) {
        extra = itemCount - referenceItemCount;
        factor = baseScaleFactor - scaleFactorStep * static_cast<float>(extra - 1);
    }
    const float aspect = width > 0.0f ? height / width : referenceHeight / referenceWidth;
    // Narrower shapes shrink and wider ones stay at referenceSize: 1080 x 1920 against 1920 x 1080
    // gives 0.5625 / 1.7778, about 0.32.
    const float fit = std::min(referenceSize, (referenceHeight / referenceWidth) * referenceSize / aspect);
    return fit * (1.0f - factor * static_cast<float>(extra));
}

void WordPreviewFitter::Deserialize(const nlohmann::json& fields) {
    const auto number = [&fields](const char* field, float& out) {
        const auto it = fields.find(field);
        if (it == fields.end()) {
            return;
        }
        if (it->is_number()) {
            out = it->get<float>();
        } else {
            Engine::Logger::Warning(std::string("WordPreviewFitter: field \"") + field +
                                    "\" needs a number; ignored.");
        }
    };
    number("referenceWidth", referenceWidth);
    number("referenceHeight", referenceHeight);
    number("referenceSize", referenceSize);
    number("baseScaleFactor", baseScaleFactor);
    number("scaleFactorStep", scaleFactorStep);
    // The count goes through the float reader, so a fraction is cut off: 6.9 becomes 6.
    float count = static_cast<float>(referenceItemCount);
    number("referenceItemCount", count);
    referenceItemCount = static_cast<int>(count);
    // FitScale divides by both sizes, so one bad value replaces the pair and keeps their ratio
    // meaningful.
    if (referenceWidth <= 0.0f || referenceHeight <= 0.0f) {
        Engine::Logger::Warning(
            "WordPreviewFitter: the reference size must be positive; 1920 x 1080 is used.");
        referenceWidth = 1920.0f;
        referenceHeight = 1080.0f;
    }
}

Engine::Routine WordPreviewFitter::FitRoutine(int itemCount) {
    co_await Engine::WaitForEndOfFrame();
    const glm::ivec2 window = Engine::Input::Main().WindowSize();
    const bool known = window.x > 0 && window.y > 0;
    // The preview stands in the play area, whatever the window's shape.
    const Engine::Rect area = Engine::PlayArea::Of(glm::vec2(window));
    const float scale =
        FitScale(itemCount, known ? area.width : screenWidth, known ? area.height : screenHeight);
    Engine::ObjectTweens::Scale(Owner(), glm::vec3(scale), 0.25f);
}
