/*
 * Lets the pointer pick up a letter cube, carry it and drop it. Update casts a ray on press and
 * calls Grab, then calls Hold each frame while a letter is selected, and on release calls Release
 * and clears the selection. Hold raises the cube, keeps it under the pointer and sweeps its path
 * for the detector, passing a crossing to the letter's OnTriggerEnter. Grabs made with manuel set
 * bypass Update altogether. The flag heldInDetector carries over from frame to frame so that only
 * entries count.
 */
#include "gameplay/pile/grabber.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/haptics.h"
#include "engine/core/layer_mask.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/pile/pile_camera.h"
#include "gameplay/session/race_links.h"
#include "gameplay/session/race_names.h"
#include "progress/profile/player.h"

namespace {

bool VibrationOn() {
    return Player::HasInstance() && Player::ins().Settings.VibrationStatus;
}

}  // namespace

// A grab with manuel set is neither moved nor released by Update, which stays idle until Clear
// resets the flag.
void Grabber::Grab(Letter* letter, bool _manuel) {
    if (IsDestroying() || Owner().IsDestroying() || !letter) {
        return;
    }
    manuel = _manuel;
    selectedLetter = letter;
    // Seeded from where the cube lies now, so one picked up inside the detector does not count as
    // entering it.
    heldInDetector = DetectorAt(letter->Owner().Position()) != nullptr;
    // While held, the cube is placed by Hold and not by the physics simulation; Release hands it
    // back.
    letter->SetKinematic(true);
    RaceLinks::PlaySound(RaceNames::Sounds::CubePress);
    if (VibrationOn()) {
        Engine::Haptics::Impact(Engine::HapticStyle::Light);
    }
}

// Leaves the selection set: Update clears it right after, and other callers need Clear for that.
void Grabber::Release() {
    Letter* letter = selectedLetter.Get();
    if (!letter) {
        return;
    }
    letter->SetKinematic(false);
    // The push comes after the body stops being kinematic, since forces do not move a kinematic
    // body.
    if (Engine::Rigidbody* body = letter->Body()) {
        body->AddForce(kReleaseForce, Engine::ForceMode::Force);
    }
}

void Grabber::Clear() {
    selectedLetter = nullptr;
    manuel = false;
}

std::optional<Engine::RaycastHit> Grabber::CastRay() const {
    return CastRay(Engine::Input::Main().PointerPosition());
}

// Casts from the near to the far clip plane under the pointer, so only what lies within the
// camera's depth range can be hit.
std::optional<Engine::RaycastHit> Grabber::CastRay(glm::vec2 pointer) const {
    const std::optional<Engine::Camera> camera = PileCamera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const glm::vec3 nearPoint = camera->ScreenToWorldPoint({pointer.x, pointer.y, camera->nearClipPlane});
    const glm::vec3 farPoint = camera->ScreenToWorldPoint({pointer.x, pointer.y, camera->farClipPlane});
    const glm::vec3 along = farPoint - nearPoint;
    const float length = glm::length(along);
    // Coinciding points would make the division below produce NaN; the negated test also stops a
    // length that is already NaN.
    if (!(length > 0.0f)) {
        return std::nullopt;
    }
    return Engine::Physics::Raycast(nearPoint, along / length, length, layerMask);
}

void Grabber::Update() {
    if (!isActive || manuel) {
        return;
    }
    const Engine::Input& input = Engine::Input::Main();
    // A press is ignored while a letter is still selected, so a second grab cannot replace a held
    // cube without releasing it.
    if (input.GetPointerDown() && !selectedLetter) {
        if (const auto hit = CastRay(); hit && hit->object) {
            if (Letter* letter = hit->object->GetComponent<Letter>(); letter && !letter->used) {
                Grab(letter, false);
            }
        }
    }
    if (Letter* letter = selectedLetter.Get()) {
        // The cube goes where the pointer is even in the frame it lifts; letting go finishes the lift
        // first, so a quick drag released over the word bar meets the detector while still held.
        Hold(*letter, input.GetPointerUp());
    }
    // The selection is read again because Hold can run the letter's OnTriggerEnter, which may have
    // changed it.
    if (input.GetPointerUp() && selectedLetter) {
        // Release finds its letter through selectedLetter, so it has to run before the reference
        // is cleared.
        Release();
        selectedLetter = nullptr;
        manuel = false;
    }
}

std::optional<glm::vec3> Grabber::PointerOnHoldPlane(float height) const {
    const std::optional<Engine::Camera> camera = PileCamera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::Main().PointerPosition());
    // The pointer's ray meets the plane the cube is held in: there the cube sits under the pointer
    // whatever its height.
    if (std::abs(ray.direction.y) < 1e-4f) {
        return std::nullopt;
    }
    // Solves origin.y + along × direction.y = height. From y = 10 with direction.y = -0.8, a plane
    // at 2 is met at (2 - 10) / -0.8 = 10. The check above keeps near-level rays from dividing by
    // almost zero.
    const float along = (height - ray.origin.y) / ray.direction.y;
    // A plane at or behind the ray's origin has no point under the pointer.
    if (!(along > 0.0f)) {
        return std::nullopt;
    }
    return ray.GetPoint(along);
}

void Grabber::Hold(Letter& letter, bool lifted) {
    Engine::Object* cube = &letter.Owner();
    const glm::vec3 from = cube->Position();
    // The lift eases up to GrabUpValue; across the pile the cube keeps to the pointer exactly.
    const float dt = std::max(Engine::Time::DeltaTime(), 0.0f);
    // 95 % of the way in kLiftSeconds at any frame rate.
    const float rise = lifted ? 1.0f : 1.0f - std::exp(-3.0f * dt / kLiftSeconds);
    // Half of kLiftSeconds gives a rise of 1 - exp(-1.5), about 0.78, so a cube at 0 bound for 2
    // moves to about 1.55. When lifted is set, the rise is 1 and it lands exactly on GrabUpValue.
    const float y = from.y + (GrabUpValue - from.y) * rise;
    const std::optional<glm::vec3> target = PointerOnHoldPlane(y);
    // Without a point on the plane the cube still rises but keeps its x and z.
    const glm::vec3 to = target ? glm::vec3(target->x, y, target->z) : glm::vec3(from.x, y, from.z);
    cube->SetPosition(to);
    cube->SetLocalEulerAngles(LetterRotation());
    SweepDetector(letter, from, to);
}

// Looks on all layers and asks for triggers explicitly, then keeps only a trigger with the
// detector's tag, so cubes and walls in the sphere are passed over.
Engine::Object* Grabber::DetectorAt(const glm::vec3& at) {
    for (Engine::BoxCollider* collider : Engine::Physics::OverlapSphere(
             at, kSweepRadius, Engine::PhysicsLayers::kAll, Engine::QueryTriggers::Collide)) {
        if (collider && collider->IsTrigger() && collider->Owner().CompareTag(Letter::kDetectorTag)) {
            return &collider->Owner();
        }
    }
    return nullptr;
}

void Grabber::SweepDetector(Letter& letter, const glm::vec3& from, const glm::vec3& to) {
    // A fast drag moves the cube further in one frame than the detector is deep; look along the
    // way for it so the crossing counts as a touch, as it would at any slower speed. Only an entry
    // counts: a cube kept inside (dropped there during a word change) must leave and come back.
    const bool wasInside = heldInDetector;
    // Updated before the early return, so leaving the detector is noticed and the next entry
    // counts again.
    heldInDetector = DetectorAt(to) != nullptr;
    if (wasInside) {
        return;
    }
    const float length = glm::length(to - from);
    // One probe per kSweepSpacing, rounded up: 3.2 spacings give 4 probes at 1/4, 1/2, 3/4 and the
    // end. The minimum of 1 still tests the end of a zero-length move; the maximum bounds the
    // queries per frame, at the price of wider gaps on very long moves.
    const int probes = std::clamp(static_cast<int>(std::ceil(length / kSweepSpacing)), 1, kMaxSweepProbes);
    // Starts at 1 because the starting point is where the cube already was, and that is covered by
    // wasInside.
    for (int i = 1; i <= probes; ++i) {
        const glm::vec3 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(probes));
        if (Engine::Object* detector = DetectorAt(at)) {
            letter.OnTriggerEnter(detector);
            // One touch per sweep, even when several probes lie inside the detector.
            return;
        }
    }
}

glm::vec3 Grabber::LetterRotation() const {
    if (const LevelManager* level = LevelManager::ins()) {
        return level->defaultLetterRotation;
    }
    return kDefaultLetterRotation;
}

void Grabber::OnEnable() {
    RaceLinks::grabber = this;
}

void Grabber::OnDisable() {
    // The link is cleared only if it still points here, so disabling an old grabber does not
    // unhook one enabled after it.
    if (RaceLinks::grabber == this) {
        RaceLinks::grabber = nullptr;
    }
}

void Grabber::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("isActive"); it != fields.end()) {
        if (it->is_boolean()) {
            isActive = it->get<bool>();
        } else {
            Engine::Logger::Warning("Grabber: field \"isActive\" is not true or false; ignored.");
        }
    }
    if (auto it = fields.find("GrabUpValue"); it != fields.end()) {
        if (it->is_number() && std::isfinite(it->get<float>())) {
            GrabUpValue = it->get<float>();
        } else {
            Engine::Logger::Warning("Grabber: field \"GrabUpValue\" is not a number; ignored.");
        }
    }
    if (auto it = fields.find("layerMask"); it != fields.end()) {
        // A number is taken as the raw layer bits; a negative one is not unsigned and ends in the
        // warning below.
        if (it->is_number_unsigned()) {
            layerMask = it->get<Engine::LayerBits>();
        } else if (it->is_array()) {
            // The list replaces the previous mask and does not add to it. Unknown names and
            // entries that are not strings are skipped one by one, so a list with no valid name
            // gives a mask of 0.
            Engine::LayerBits mask = 0;
            for (const auto& name : *it) {
                const int layer =
                    name.is_string() ? Engine::LayerMask::NameToLayer(name.get<std::string>()) : -1;
                if (layer < 0) {
                    Engine::Logger::Warning("Grabber: \"layerMask\" names an unknown layer " + name.dump() +
                                            "; skipped.");
                    continue;
                }
                mask |= Engine::PhysicsLayers::Bit(layer);
            }
            layerMask = mask;
        } else {
            Engine::Logger::Warning(
                "Grabber: field \"layerMask\" is neither a list of layer names nor a number; ignored.");
        }
    }
}
