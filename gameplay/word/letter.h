#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Engine {
class BoxCollider;
class Object;
class Rigidbody;
}  // namespace Engine

// One letter cube: the letter it shows, its body, and what happens when the player drops it on the
// detector: the race state judges it, and the cube either goes back (blinking when wrong) or is handed
// to the level to be placed, its stars flying in.
class Letter : public Engine::Component {
public:
    static constexpr const char* kDetectorTag = "LetterDetector";
    // a rejected cube blinks kWrongBlinks times over kWrongFlashSeconds
    static constexpr float kWrongFlashSeconds = 0.6f;
    static constexpr int kWrongBlinks = 3;

    // Reports the cube to the race state as the next letter of the current word; placed (true), the
    // cube leaves physics and the level puts it in the word bar; otherwise it goes back.
    bool Check();
    // The grabber lets go and the cube goes back to physics; no push.
    void SendGrabbedLetterBack();
    // A wrong cube's feedback as it drops back: it blinks in the warning look and "WrongCube" plays.
    void FlashWrong();
    // Whether the blink shows the warning look at this moment (game time).
    bool WrongFlashOn() const;
    // The first character of value in upper case (0 for an empty value).
    char UpperValue() const;

    // the look's name: the neutral one or one of the coloured ones (their names carry the colour)
    void SetDefaultMaterial();
    void SetRandomMaterial();

    // physics
    Engine::Rigidbody* Body() const;
    Engine::BoxCollider* Collider() const;
    void SetKinematic(bool kinematic);

    void OnTriggerEnter(Engine::Object* other) override;
    void Deserialize(const nlohmann::json& fields) override;

    // Star flight of a placed letter: one star a quarter second.
    Engine::Routine StarScoreVFXRoutine(int stars, int slotIndex);

    std::string value;
    bool used = false;
    bool starScoreVFXActive = false;
    std::string assignedMaterial;
    // Drawn or not (the clue hides the pile); the drawing reads it.
    bool visible = true;
    // game time the last rejection of this cube began (negative: never)
    double wrongFlashStart = -1.0;
};
