#include "gameplay/pile/colliders.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/scene/mesh_renderer.h"
#include "gameplay/pile/pile_camera.h"

namespace {

// The rotation that turns the up axis onto `normal` (unit length).
glm::quat UpAlong(const glm::vec3& normal) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const float cosine = glm::dot(up, normal);
    if (cosine > 0.9999f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    if (cosine < -0.9999f) {
        return glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    }
    return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(up, normal)));
}

}  // namespace

void Colliders::Awake() {
    SetColliders();
}

Engine::Object* Colliders::FindFrustumCamera() {
    if (Engine::Object* camera = frustumCamera.Get()) {
        return camera;
    }
    Engine::Object* found = Engine::SceneManager::FindObject(frustumCameraName, true);
    frustumCamera = found;
    return found;
}

void Colliders::SetColliders() {
    Engine::Object* cameraObject = FindFrustumCamera();
    const auto* lens = cameraObject ? cameraObject->GetComponent<Engine::CameraComponent>() : nullptr;
    if (!lens) {
        Engine::Logger::Error("Colliders: no camera object \"" + frustumCameraName +
                              "\" with a Camera component; the pile has no walls.");
        return;
    }
    // The view camera is only switched on while the walls are measured; the main camera itself may
    // serve, and then stays as it was.
    const bool wasActive = cameraObject->ActiveSelf();
    cameraObject->SetActive(true);
    const auto planes = PileCamera::FromComponent(*lens, PileCamera::ScreenSize()).FrustumPlanes();

    struct Wall {
        const char* name;
        Engine::Ref<Engine::Object>* field;
        glm::vec3 offset;
        glm::vec3 scale;
    };
    const std::array<Wall, 4> walls{{
        {"Border Left", &leftBorder, {leftMargin, 0.0f, 0.0f}, kSideWallScale},
        {"Border Right", &rightBorder, {rightMargin, 0.0f, 0.0f}, kSideWallScale},
        {"Border Bottom", &bottomBorder, {0.0f, 0.0f, bottomMargin}, kBottomWallScale},
        {"Border Top", &topBorder, {0.0f, 0.0f, topMargin}, kSideWallScale},
    }};
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const Wall& wall = walls[i];
        if (Engine::Object* old = wall.field->Get()) {
            Engine::Destroy(old);
        }
        const Engine::Plane& plane = planes[i];
        Engine::Object& border = Engine::Object::Create(wall.name);
        border.SetLayer(Engine::PhysicsLayers::kIgnoreRaycast);
        border.localPosition = -plane.normal * plane.distance + wall.offset;
        border.localRotation = UpAlong(plane.normal);
        border.localScale = wall.scale;
        border.AddComponent<Engine::BoxCollider>();
        border.SetParent(&Owner(), true);
        *wall.field = &border;
    }
    cameraObject->SetActive(wasActive);
}

void Colliders::Deserialize(const nlohmann::json& fields) {
    auto readFloat = [&](const char* key, float& value) {
        if (auto it = fields.find(key); it != fields.end()) {
            if (it->is_number() && std::isfinite(it->get<float>())) {
                value = it->get<float>();
            } else {
                Engine::Logger::Warning(std::string("Colliders: field \"") + key +
                                        "\" is not a number; ignored.");
            }
        }
    };
    readFloat("leftMargin", leftMargin);
    readFloat("rightMargin", rightMargin);
    readFloat("bottomMargin", bottomMargin);
    readFloat("topMargin", topMargin);
    if (auto it = fields.find("frustumCamera"); it != fields.end()) {
        if (it->is_string()) {
            frustumCameraName = it->get<std::string>();
        } else {
            Engine::Logger::Warning("Colliders: field \"frustumCamera\" is not an object name; ignored.");
        }
    }
}
