#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"

class Letter;

// Delivers one letter cube to the detector the way a player's finger would: after the reaction time
// it presses on the cube's screen position, drags over the pile to the detector's screen position,
// holds there briefly and lets go. When the press picks up a cube lying on top of the wanted one, it
// carries that cube aside over the pile, lets it fall there and presses for the wanted one again. Every touch
// goes through Engine::Input's injection, so the grabber sees exactly what a mouse would give it.
//
// Call BeforeFrame once per frame after the input's BeginFrame and before Runtime::Step, as the
// window loop does with real events. Main thread only.
class PileAutoplayer {
public:
    enum class Phase {
        Idle,      // nothing to do
        Reacting,  // waiting out the reaction time
        Pressed,   // pointer down on the cube; checking that the grabber took it
        Dragging,  // moving the pointer to the detector
        Holding,   // over the detector, letting the cube arrive
        Clearing,  // carrying a covering cube aside
        Settling,  // the covering cube was let go; waiting for the pile to settle
    };
    enum class Outcome {
        None,       // still working, or never asked
        Delivered,  // the cube was carried to the detector and let go
        Lost,       // the cube or the detector disappeared, or the press kept missing the cube
    };

    static constexpr float kDefaultReactionSeconds = 0.6f;
    static constexpr float kDragSeconds = 0.4f;
    static constexpr float kHoldSeconds = 0.35f;
    static constexpr float kClearSeconds = 0.25f;
    static constexpr float kSettleSeconds = 0.2f;
    // How far aside a covering cube is carried, as a share of the screen's width.
    static constexpr float kAsideShare = 0.3f;
    // Presses for one delivery, covering cubes cleared included, before the hand gives up on it.
    static constexpr int kMaxPresses = 8;

    explicit PileAutoplayer(float reactionSeconds = kDefaultReactionSeconds);

    // Starts delivering `cube` to the detector (the object tagged "LetterDetector" unless SetDetector
    // names one). Replaces a delivery in progress, letting go of the pointer first.
    void Deliver(Letter& cube);
    void SetDetector(Engine::Object* detector) { detectorOverride = detector; }
    // Lets go and forgets the delivery.
    void Cancel();

    // One frame of the hand; `dt` is the frame's game time.
    void BeforeFrame(float dt);

    float reactionSeconds;
    Phase CurrentPhase() const { return phase; }
    Outcome LastOutcome() const { return outcome; }
    bool Busy() const { return phase != Phase::Idle; }
    // Presses made for the current (or last) delivery.
    int Presses() const { return presses; }
    // Covering cubes carried aside for the current (or last) delivery.
    int Cleared() const { return cleared; }

    // The first active object tagged "LetterDetector" in the loaded scenes, or nullptr.
    static Engine::Object* FindDetector();

private:
    void Finish(Outcome result);
    void LetGo();
    bool ScreenPoint(const Engine::Object& object, glm::vec2& out) const;
    // Where a cube covering the one at `from` is let go: across the screen towards its middle.
    glm::vec2 AsidePoint(glm::vec2 from) const;
    void PressAgain(float wait);

    Engine::Ref<Letter> target;
    Engine::Ref<Engine::Object> detectorOverride;
    Phase phase = Phase::Idle;
    Outcome outcome = Outcome::None;
    float phaseSeconds = 0.0f;
    int presses = 0;
    int cleared = 0;
    bool pointerHeld = false;
    glm::vec2 pointer{0.0f};
    glm::vec2 dragFrom{0.0f};
    glm::vec2 dragTo{0.0f};
};
