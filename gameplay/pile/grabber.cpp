#include "gameplay/pile/grabber.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/haptics.h"
#include "engine/core/layer_mask.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/input/input.h"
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

void Grabber::Grab(Letter* letter, bool _manuel) {
    if (IsDestroying() || Owner().IsDestroying() || !letter) {
        return;
    }
    StopMoving();
    manuel = _manuel;
    selectedLetter = letter;
    letter->SetKinematic(true);
    RaceLinks::PlaySound(RaceNames::Sounds::CubePress);
    if (VibrationOn()) {
        Engine::Haptics::Impact(Engine::HapticStyle::Light);
    }
}

void Grabber::Release() {
    Letter* letter = selectedLetter.Get();
    if (!letter) {
        return;
    }
    StopMoving();
    letter->SetKinematic(false);
    if (Engine::Rigidbody* body = letter->Body()) {
        body->AddForce(kReleaseForce, Engine::ForceMode::Force);
    }
}

void Grabber::Clear() {
    StopMoving();
    selectedLetter = nullptr;
    manuel = false;
}

std::optional<Engine::RaycastHit> Grabber::CastRay() const {
    return CastRay(Engine::Input::Main().PointerPosition());
}

std::optional<Engine::RaycastHit> Grabber::CastRay(glm::vec2 pointer) const {
    const std::optional<Engine::Camera> camera = PileCamera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const glm::vec3 nearPoint = camera->ScreenToWorldPoint({pointer.x, pointer.y, camera->nearClipPlane});
    const glm::vec3 farPoint = camera->ScreenToWorldPoint({pointer.x, pointer.y, camera->farClipPlane});
    const glm::vec3 along = farPoint - nearPoint;
    const float length = glm::length(along);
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
    if (input.GetPointerDown() && !selectedLetter) {
        if (const auto hit = CastRay(); hit && hit->object) {
            if (Letter* letter = hit->object->GetComponent<Letter>(); letter && !letter->used) {
                Grab(letter, false);
            }
        }
    }
    if (input.GetPointerUp() && selectedLetter) {
        Release();
        selectedLetter = nullptr;
        manuel = false;
        return;
    }
    if (Letter* letter = selectedLetter.Get()) {
        Hold(*letter);
    }
}

void Grabber::Hold(Letter& letter) {
    const std::optional<Engine::Camera> camera = PileCamera::Main();
    if (!camera) {
        return;
    }
    Engine::Object* cube = &letter.Owner();
    const glm::vec2 pointer = Engine::Input::Main().PointerPosition();
    const float depth = camera->WorldToScreenPoint(cube->Position()).z;
    const glm::vec3 target = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});

    // One lift and one follow at a time, each aimed at this frame's pointer: the old ones would
    // otherwise pile up (a dozen per cube) and fight over the same position.
    StopMoving();
    liftTween = Engine::Tween::To<float>([cube] { return cube->Position().y; },
                                         [cube](float y) {
                                             glm::vec3 p = cube->Position();
                                             p.y = y;
                                             cube->SetPosition(p);
                                         },
                                         GrabUpValue, kLiftSeconds)
                    .SetTarget(cube->LifeToken(), cube);
    followTween = Engine::Tween::To<glm::vec2>(
                      [cube] {
                          const glm::vec3 p = cube->Position();
                          return glm::vec2(p.x, p.z);
                      },
                      [cube](glm::vec2 xz) {
                          glm::vec3 p = cube->Position();
                          p.x = xz.x;
                          p.z = xz.y;
                          cube->SetPosition(p);
                      },
                      glm::vec2(target.x, target.z), kFollowSeconds)
                      .SetTarget(cube->LifeToken(), cube);
    cube->SetLocalEulerAngles(LetterRotation());
}

void Grabber::StopMoving() {
    liftTween.Kill();
    followTween.Kill();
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
    StopMoving();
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
        if (it->is_number_unsigned()) {
            layerMask = it->get<Engine::LayerBits>();
        } else if (it->is_array()) {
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
