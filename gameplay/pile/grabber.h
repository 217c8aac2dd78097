#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "framework/core/singleton.h"
#include "gameplay/session/race_grabber.h"
#include "gameplay/word/letter.h"

// Picks letter cubes out of the pile with the pointer: a press casts a ray from the camera through
// the pointer, a hit cube turns kinematic, eases up to GrabUpValue and stays under the pointer over the
// pile (placed on the pointer's ray each frame, never trailing behind it), and lifting the pointer
// hands it back to physics with a push. The race switches it on and off and
// reads the held cube through IRaceGrabber. Main thread only; reads the pointer once per frame.
class Grabber : public Utilities::Singleton<Grabber>, public IRaceGrabber {
public:
    static constexpr float kLiftSeconds = 0.55f;
    // The way a held cube moved in one frame is probed for the detector at this spacing (a little
    // under the detector's depth) with spheres of this radius (about half a cube).
    static constexpr float kSweepSpacing = 0.3f;
    static constexpr float kSweepRadius = 0.3f;
    static constexpr int kMaxSweepProbes = 64;
    // Down plus half of forward, times 35: the drop push on release.
    static constexpr glm::vec3 kReleaseForce{0.0f, -35.0f, 17.5f};
    // Used when no level manager is in the scene (the Playground).
    static constexpr glm::vec3 kDefaultLetterRotation{-90.0f, 180.0f, 0.0f};  // letter upright to the camera

    // grabbing allowed; the level manager switches it on when the race starts
    bool isActive = false;
    // the layers the touch ray can hit
    Engine::LayerBits layerMask = Engine::PhysicsLayers::kDefaultRaycastLayers;
    // the height a held cube rises to
    float GrabUpValue = 2.0f;
    // the cube being held, or none
    Engine::Ref<Letter> selectedLetter;
    // a tutorial animation moves the held cube; the pointer is ignored meanwhile
    bool manuel = false;

    // Holds `letter` (kinematic, "CubePress", a light tap when vibration is on). Does nothing once the
    // grabber's own object is gone or for no letter.
    void Grab(Letter* letter, bool _manuel) override;
    // Hands a held cube back to physics with kReleaseForce; keeps selectedLetter.
    void Release() override;
    // Forgets the held cube (selectedLetter none, manuel false).
    void Clear() override;
    // The first hit of the ray from the near to the far plane through the pointer, among layerMask.
    std::optional<Engine::RaycastHit> CastRay() const;
    // The same ray through any screen point (window pixels).
    std::optional<Engine::RaycastHit> CastRay(glm::vec2 screen) const;

    // IRaceGrabber
    Letter* SelectedLetter() const override { return selectedLetter.Get(); }
    void SetActive(bool active) override { isActive = active; }
    bool IsActive() const override { return isActive; }

    // fields: "isActive" (bool), "layerMask" (list of layer names or a number), "GrabUpValue" (number)
    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Puts the held cube under the pointer, a step nearer the hold height (all the way when the
    // pointer lifts this frame), facing the camera.
    void Hold(Letter& letter, bool lifted);
    // Where the pointer's ray meets the horizontal plane at `height`, if it does in front of the camera.
    std::optional<glm::vec3> PointerOnHoldPlane(float height) const;
    // Hands the detector to the cube's drop check when the cube crossed it between `from` and `to`.
    void SweepDetector(Letter& letter, const glm::vec3& from, const glm::vec3& to);
    // A detector's object overlapping a probe sphere at `at`, or none.
    static Engine::Object* DetectorAt(const glm::vec3& at);
    glm::vec3 LetterRotation() const;

    // the held cube was inside the detector at the end of the last frame
    bool heldInDetector = false;
};
