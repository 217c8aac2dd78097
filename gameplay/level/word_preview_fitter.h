#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

// Scales the word preview to the screen and to the word's length: up to referenceItemCount letters
// at the full fit, longer words a step smaller per extra letter.
class WordPreviewFitter : public Engine::Component {
public:
    // Tweens the owner's local scale to the fit for `itemCount` letters, at the end of this frame.
    void Fit(int itemCount);
    // The scale for `itemCount` letters on a screen of that size.
    float FitScale(int itemCount, float screenWidth, float screenHeight) const;

    float referenceWidth = 1920.0f;
    float referenceHeight = 1080.0f;
    float referenceSize = 1.0f;
    int referenceItemCount = 6;
    float baseScaleFactor = 0.1f;
    float scaleFactorStep = 0.0044f;
    // The screen being drawn to when the pointer input knows no window size (tests); otherwise the
    // input's window size is used.
    float screenWidth = 1920.0f;
    float screenHeight = 1080.0f;

    // fields: "referenceWidth", "referenceHeight", "referenceSize", "referenceItemCount",
    // "baseScaleFactor", "scaleFactorStep" (numbers)
    void Deserialize(const nlohmann::json& fields) override;

private:
    Engine::Routine FitRoutine(int itemCount);
};
