#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "gameplay/word/word_canvas.h"

namespace Engine {
class Object;
}

// Scales a world-space panel (the word bar) with the screen: on a screen narrower than the reference
// shape the panel shrinks by the ratio of the two aspects, never beyond a given size.
class CameraFitter : public Engine::Component, public IPanelFitter {
public:
    // the object whose local scale is fitted (this object unless set)
    Engine::Object* _transform = nullptr;
    float referenceWidth = 1080.0f;
    float referenceHeight = 1920.0f;
    float referenceSize = 1.0f;

    // Waits for the end of the frame, then tweens the scale to TargetScale in `duration` seconds.
    void Fit(float duration, float maxSize) override;
    // (referenceHeight / referenceWidth) × referenceSize / (screen height / screen width), capped at
    // maxSize when maxSize is not 0.
    float TargetScale(float screenWidth, float screenHeight, float maxSize) const;

    // fields: "referenceWidth", "referenceHeight", "referenceSize"
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    // Once fitted, a resized window refits the panel at once with the same cap.
    void Update() override;

private:
    Engine::Routine FitRoutine(float duration, float maxSize);
    // the cap of the last fit, and the view size it was made for (0 = not fitted yet)
    float fittedMaxSize = 0.0f;
    glm::vec2 fittedFor{0.0f};
};
