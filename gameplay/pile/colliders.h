#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "framework/core/singleton.h"

// The four invisible walls of the pile, standing on the left, right, bottom and top planes of the
// camera's view so that whatever the screen's shape, cubes stay where the player can see them. The
// walls sit on "Ignore Raycast", so the touch ray passes through them.
class Colliders : public Utilities::Singleton<Colliders> {
public:
    static constexpr glm::vec3 kBottomWallScale{50.0f, 20.0f, 50.0f};
    static constexpr glm::vec3 kSideWallScale{50.0f, 5.0f, 50.0f};

    // the walls, once built
    Engine::Ref<Engine::Object> leftBorder;
    Engine::Ref<Engine::Object> rightBorder;
    Engine::Ref<Engine::Object> topBorder;
    Engine::Ref<Engine::Object> bottomBorder;
    // offsets of the walls: left and right along x, bottom and top along z
    float leftMargin = 0.0f;
    float rightMargin = 0.0f;
    float bottomMargin = 0.0f;
    float topMargin = 0.0f;
    // Bands of the screen the pile keeps clear of (the race screen's header and word bar at the top,
    // its booster bar at the bottom), in units of a referenceResolution screen scaled to the real one
    // the way the race screen is (matched half way between width and height).
    float topInset = 0.0f;
    float bottomInset = 0.0f;
    float sideInset = 0.0f;
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    // Each wall moved out along its plane's normal by half its thickness, so that its inner face lies
    // on the plane whatever the screen's shape (the margins then add to that).
    bool innerFaceOnPlane = false;
    // the object with the Camera component whose view the walls follow
    Engine::Ref<Engine::Object> frustumCamera;
    // found by this name when frustumCamera is not set (templates name it)
    std::string frustumCameraName = "Main Camera";

    // Builds the four walls as children of this object. Runs once when the object is created; a
    // second call replaces the walls.
    void SetColliders();

    // The left, right, bottom and top planes through the camera and the edges of the screen less the
    // insets, normals pointing inwards; the walls stand on them. None without the camera.
    std::optional<std::array<Engine::Plane, 4>> ViewPlanes();

    // fields: "leftMargin", "rightMargin", "bottomMargin", "topMargin", "topInset", "bottomInset",
    // "sideInset" (numbers), "referenceResolution" [w, h], "innerFaceOnPlane" (bool), "frustumCamera" (name)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    // A resized window moves the view's edges: the walls follow in the same frame.
    void Update() override;

private:
    Engine::Object* FindFrustumCamera();
    // the view size the walls were last built for
    glm::vec2 builtFor{0.0f};
};
