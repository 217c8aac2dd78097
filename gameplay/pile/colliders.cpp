/*
 * Builds four box walls along the edges of the camera's view and rebuilds them when the screen
 * size changes. ViewPlanes turns the inset screen edges into world planes; SetColliders places,
 * turns and parents one wall per plane. Awake makes the first set, and Update compares the screen
 * size with the one stored in builtFor. The order left, right, bottom, top is shared by the plane
 * array and the wall table and must stay the same in both.
 */
#include "gameplay/pile/colliders.h"

#include <algorithm>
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
    // Close to parallel, within about 0.8 degrees, the cross product below nears zero and gives no
    // usable axis, so both ends are answered directly.
    if (cosine > 0.9999f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    if (cosine < -0.9999f) {
        // Straight down is a half turn, for which any horizontal axis would serve.
        return glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    }
    return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(up, normal)));
}

}  // namespace

void Colliders::Awake() {
    SetColliders();
}

void Colliders::Update() {
    if (PileCamera::ScreenSize() != builtFor) {
        SetColliders();
    }
}

Engine::Object* Colliders::FindFrustumCamera() {
    if (Engine::Object* camera = frustumCamera.Get()) {
        return camera;
    }
    Engine::Object* found = Engine::SceneManager::FindObject(frustumCameraName, true);
    // A failed search stores null, so the next call searches by name again.
    frustumCamera = found;
    return found;
}

std::optional<std::array<Engine::Plane, 4>> Colliders::ViewPlanes() {
    Engine::Object* cameraObject = FindFrustumCamera();
    const auto* lens = cameraObject ? cameraObject->GetComponent<Engine::CameraComponent>() : nullptr;
    if (!lens) {
        return std::nullopt;
    }
    const glm::vec2 screen = PileCamera::ScreenSize();
    const Engine::Camera camera = PileCamera::FromComponent(*lens, screen);
    // Insets scale with the screen as the race screen's bars do.
    const float scale =
        (referenceResolution.x > 0.0f && referenceResolution.y > 0.0f)
            ? std::sqrt((screen.x / referenceResolution.x) * (screen.y / referenceResolution.y))
            : 1.0f;
    // The scale is the geometric mean of the two size ratios: 1440 x 2560 against 720 x 1280 gives
    // 2, so a sideInset of 10 takes 20 pixels from each side. The cap of 45 % per side leaves at
    // least a tenth of the width open.
    const float left = std::clamp(sideInset * scale, 0.0f, screen.x * 0.45f);
    const float right = screen.x - left;
    const float top = std::clamp(topInset * scale, 0.0f, screen.y * 0.9f);
    // Screen y grows downwards here. Bottom stays at least one pixel below top even when the
    // insets overlap, since equal edges would give identical rays and a zero cross product for the
    // side planes.
    const float bottom = std::max(top + 1.0f, screen.y - std::max(bottomInset * scale, 0.0f));
    const auto direction = [&](float x, float y) { return camera.ScreenPointToRay({x, y}).direction; };
    // The ray through the middle of the open area decides which side of each plane is the inside.
    const glm::vec3 inward = direction((left + right) / 2.0f, (top + bottom) / 2.0f);
    // The plane through the camera holding the view rays of two screen points, facing the middle.
    const auto plane = [&](glm::vec3 a, glm::vec3 b) {
        // The cross product is perpendicular to both rays, but its sign depends on their order,
        // hence the flip below.
        glm::vec3 normal = glm::normalize(glm::cross(a, b));
        if (glm::dot(normal, inward) < 0.0f) {
            normal = -normal;
        }
        // Points p on the plane satisfy dot(normal, p) + distance = 0; putting the camera's
        // position in for p gives the distance.
        return Engine::Plane{normal, -glm::dot(normal, camera.position)};
    };
    return std::array<Engine::Plane, 4>{
        plane(direction(left, top), direction(left, bottom)),
        plane(direction(right, top), direction(right, bottom)),
        plane(direction(left, bottom), direction(right, bottom)),
        plane(direction(left, top), direction(right, top)),
    };
}

// Leaving early without a camera keeps existing walls and the old builtFor, so Update tries again
// while the sizes differ.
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
    builtFor = PileCamera::ScreenSize();
    const bool wasActive = cameraObject->ActiveSelf();
    cameraObject->SetActive(true);
    // ViewPlanes returns none only when the camera component is absent, which was ruled out above.
    const auto planes = *ViewPlanes();

    struct Wall {
        const char* name;
        Engine::Ref<Engine::Object>* field;
        glm::vec3 offset;
        glm::vec3 scale;
    };
    // Entry i is placed on plane i of ViewPlanes, so reordering one list alone would put walls on
    // the wrong edges.
    const std::array<Wall, 4> walls{{
        {"Border Left", &leftBorder, {leftMargin, 0.0f, 0.0f}, kSideWallScale},
        {"Border Right", &rightBorder, {rightMargin, 0.0f, 0.0f}, kSideWallScale},
        {"Border Bottom", &bottomBorder, {0.0f, 0.0f, bottomMargin}, kBottomWallScale},
        {"Border Top", &topBorder, {0.0f, 0.0f, topMargin}, kSideWallScale},
    }};
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const Wall& wall = walls[i];
        // The previous wall goes before its reference is overwritten; afterwards nothing here
        // would lead to it.
        if (Engine::Object* old = wall.field->Get()) {
            Engine::Destroy(old);
        }
        const Engine::Plane& plane = planes[i];
        Engine::Object& border = Engine::Object::Create(wall.name);
        border.SetLayer(Engine::PhysicsLayers::kIgnoreRaycast);
        // A wall's thickness is its y scale, because UpAlong turns its y axis onto the normal.
        const float halfThickness = innerFaceOnPlane ? wall.scale.y / 2.0f : 0.0f;
        // -normal × distance is the plane's point nearest the world origin, and extra distance
        // moves the wall outwards. With normal (1, 0, 0), distance 5 and a side wall 5 thick, the
        // centre lies at x = -5, or at -7.5 with innerFaceOnPlane, before the margin is added.
        border.localPosition = -plane.normal * (plane.distance + halfThickness) + wall.offset;
        border.localRotation = UpAlong(plane.normal);
        border.localScale = wall.scale;
        border.AddComponent<Engine::BoxCollider>();
        // Parented only after the pose is written, because the planes, and so the position and
        // rotation taken from them, are in world space.
        border.SetParent(&Owner(), true);
        *wall.field = &border;
    }
    // Nothing between the switch-on and this line returns early; a new exit in between would have
    // to restore the state too.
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
    readFloat("topInset", topInset);
    readFloat("bottomInset", bottomInset);
    readFloat("sideInset", sideInset);
    if (auto it = fields.find("innerFaceOnPlane"); it != fields.end()) {
        if (it->is_boolean()) {
            innerFaceOnPlane = it->get<bool>();
        } else {
            Engine::Logger::Warning("Colliders: field \"innerFaceOnPlane\" is not true or false; ignored.");
        }
    }
    if (auto it = fields.find("referenceResolution"); it != fields.end()) {
        // Only the shape is checked here. A zero or negative size is accepted and makes ViewPlanes
        // use the insets unscaled.
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
            referenceResolution = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        } else {
            Engine::Logger::Warning(
                "Colliders: field \"referenceResolution\" needs [width, height]; ignored.");
        }
    }
    if (auto it = fields.find("frustumCamera"); it != fields.end()) {
        if (it->is_string()) {
            frustumCameraName = it->get<std::string>();
        } else {
            Engine::Logger::Warning("Colliders: field \"frustumCamera\" is not an object name; ignored.");
        }
    }
}
