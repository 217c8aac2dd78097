/*
 * Scales a panel to the screen's aspect, first by a tween and later by direct refits. Fit starts a
 * coroutine that records the cap and screen size it used; Update compares that size with the
 * current one and repeats the calculation when they differ.
 */
#include "gameplay/pile/camera_fitter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/object_tweens.h"
#include "gameplay/pile/pile_camera.h"

void CameraFitter::Awake() {
    if (!_transform) {
        _transform = &Owner();
    }
}

float CameraFitter::TargetScale(float screenWidth, float screenHeight, float maxSize) const {
    // The negated comparisons also catch NaN, which would pass a plain "<= 0" test.
    if (!(screenWidth > 0.0f) || !(screenHeight > 0.0f) || !(referenceWidth > 0.0f)) {
        return referenceSize;
    }
    // A 1080 x 2400 screen against 1080 x 1920 gives 1.7778 / 2.2222 = 0.8. A wider screen gives
    // more than referenceSize unless maxSize caps it.
    const float fit = (referenceHeight / referenceWidth) * referenceSize / (screenHeight / screenWidth);
    return (maxSize != 0.0f && maxSize < fit) ? maxSize : fit;
}

void CameraFitter::Fit(float duration, float maxSize) {
    StartCoroutine(FitRoutine(duration, maxSize));
}

Engine::Routine CameraFitter::FitRoutine(float duration, float maxSize) {
    co_await Engine::WaitForEndOfFrame();
    Engine::Object* target = _transform ? _transform : &Owner();
    const glm::vec2 screen = PileCamera::ScreenSize();
    const float s = TargetScale(screen.x, screen.y, maxSize);
    // Recorded as the tween starts, so a resize during the tween is already noticed by Update.
    fittedMaxSize = maxSize;
    fittedFor = screen;
    Engine::ObjectTweens::Scale(*target, glm::vec3(s), duration);
}

void CameraFitter::Update() {
    // Until a first fit has run there is no cap to repeat, so the panel's authored scale is left
    // alone.
    if (fittedFor.x <= 0.0f || PileCamera::ScreenSize() == fittedFor) {
        return;
    }
    Engine::Object* target = _transform ? _transform : &Owner();
    // A panel shrunk away on purpose (the word bar at the end of a race) stays so.
    if (target->localScale.x <= 0.0f) {
        // The new size is still recorded, so this resize does not bring the panel back once its
        // scale is positive again.
        fittedFor = PileCamera::ScreenSize();
        return;
    }
    fittedFor = PileCamera::ScreenSize();
    target->localScale = glm::vec3(TargetScale(fittedFor.x, fittedFor.y, fittedMaxSize));
}

void CameraFitter::Deserialize(const nlohmann::json& fields) {
    auto read = [&](const char* key, float& value) {
        if (auto it = fields.find(key); it != fields.end()) {
            // The finite test also rejects numbers too large for a float, which would convert to
            // infinity.
            if (it->is_number() && std::isfinite(it->get<float>())) {
                value = it->get<float>();
            } else {
                Engine::Logger::Warning(std::string("CameraFitter: field \"") + key +
                                        "\" is not a number; ignored.");
            }
        }
    };
    read("referenceWidth", referenceWidth);
    read("referenceHeight", referenceHeight);
    read("referenceSize", referenceSize);
}
