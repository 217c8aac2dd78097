#pragma once

#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// A plane as dot(normal, p) + distance = 0; points with a positive signed distance lie on the side the
// normal points to. The point of the plane nearest the origin is -normal * distance.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    float SignedDistance(const glm::vec3& point) const;
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f};  // unit length

    glm::vec3 GetPoint(float distanceAlong) const { return origin + direction * distanceAlong; }
};

// Indices into Camera::FrustumPlanes().
enum class FrustumPlane { Left = 0, Right = 1, Bottom = 2, Top = 3, Near = 4, Far = 5 };

// A perspective camera. World: right-handed, y up; the camera looks along its local -z.
// Screen points are in window coordinates with y down (as SDL reports the pointer); their z is the
// distance in front of the camera, measured along its view direction.
class Camera {
public:
    // lens
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // placement
    glm::vec3 position{0.0f, 0.0f, 10.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Turns the camera to look at target; up picks the roll (ignored when parallel to the view).
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0.0f, 1.0f, 0.0f});
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    // screen
    // Size of the view in window coordinates; the renderer keeps it in step with the play area.
    void SetViewport(glm::vec2 size);
    glm::vec2 Viewport() const { return viewport_; }
    // Where the view's top-left corner lies in the window (the play area's corner); screen points
    // are window coordinates, so they are taken relative to it.
    void SetViewportOrigin(glm::vec2 origin) { viewportOrigin_ = origin; }
    glm::vec2 ViewportOrigin() const { return viewportOrigin_; }
    float Aspect() const;

    // matrices
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // conversions
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray from the near plane through the screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // The six view planes in the order left, right, bottom, top, near, far, normals pointing inwards.
    std::array<Plane, 6> FrustumPlanes() const;
    bool IsInsideFrustum(const glm::vec3& world) const;

private:
    glm::vec2 viewport_{720.0f, 1280.0f};
    glm::vec2 viewportOrigin_{0.0f, 0.0f};
};

}  // namespace Engine
