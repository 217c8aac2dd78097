/*
 * Builds view and projection matrices from a position, rotation and lens, and converts between
 * window points and the world. ScreenToWorldPoint and WorldToScreenPoint mirror each other's
 * arithmetic, so a change to one needs the matching change in the other. Picking rays build on the
 * first, frustum tests on the combined matrix.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

float Plane::SignedDistance(const glm::vec3& point) const {
    return glm::dot(normal, point) + distance;
}

void Camera::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 forward = target - position;
    // A target at the camera gives no direction to normalise, so the rotation stays as it was.
    if (glm::length(forward) < 1e-6f) {
        return;
    }
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 u = up;
    // The cross product shrinks to zero as the vectors become parallel; a zero up vector lands
    // here too.
    if (glm::length(glm::cross(f, u)) < 1e-5f) {
        // Looking straight along up: any roll will do, pick one that keeps -z as screen up.
        u = {0.0f, 0.0f, -1.0f};
        if (glm::length(glm::cross(f, u)) < 1e-5f) {
            u = {0.0f, 1.0f, 0.0f};
        }
    }
    rotation = glm::quatLookAt(f, glm::normalize(u));
}

glm::vec3 Camera::Forward() const {
    return rotation * glm::vec3(0.0f, 0.0f, -1.0f);
}
glm::vec3 Camera::Right() const {
    return rotation * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 Camera::Up() const {
    return rotation * glm::vec3(0.0f, 1.0f, 0.0f);
}

void Camera::SetViewport(glm::vec2 size) {
    // Keeping the last positive size saves Aspect and the conversions from dividing by zero.
    if (size.x > 0.0f && size.y > 0.0f) {
        viewport_ = size;
    }
}

float Camera::Aspect() const {
    return viewport_.x / viewport_.y;
}

glm::mat4 Camera::ViewMatrix() const {
    // The conjugate equals the inverse only for a unit quaternion, so rotation must stay
    // normalised.
    const glm::mat4 inverseRotation = glm::mat4_cast(glm::conjugate(rotation));
    return glm::translate(inverseRotation, -position);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // In a 720 x 1280 view at origin 0, (360, 640) gives (0, 0) and the top-left corner gives (-1,
    // 1), since window y runs down.
    const float ndcX = 2.0f * (screen.x - viewportOrigin_.x) / viewport_.x - 1.0f;
    const float ndcY = 1.0f - 2.0f * (screen.y - viewportOrigin_.y) / viewport_.y;
    const glm::vec3 viewPoint{ndcX * tanHalf * Aspect() * screen.z, ndcY * tanHalf * screen.z, -screen.z};
    return position + rotation * viewPoint;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewPoint = glm::conjugate(rotation) * (world - position);
    // Negative for points behind the camera; their x and y come out mirrored, so check the sign of
    // z before using them.
    const float depth = -viewPoint.z;
    if (std::abs(depth) < 1e-7f) {
        // On the camera plane the point has no screen position; report the centre at depth 0.
        return {viewportOrigin_.x + viewport_.x * 0.5f, viewportOrigin_.y + viewport_.y * 0.5f, 0.0f};
    }
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float ndcX = viewPoint.x / (depth * tanHalf * Aspect());
    const float ndcY = viewPoint.y / (depth * tanHalf);
    return {viewportOrigin_.x + (ndcX + 1.0f) * 0.5f * viewport_.x,
            viewportOrigin_.y + (1.0f - ndcY) * 0.5f * viewport_.y, depth};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const glm::vec3 farPoint = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    // Rows of the view-projection matrix combine into the clip planes (Gribb and Hartmann).
    const glm::mat4 m = ViewProjectionMatrix();
    // GLM indexes column first, so a row takes one element from each column.
    auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const glm::vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes{};
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 n{raw[i]};
        const float length = glm::length(n);
        // Scaling all four terms by the normal's length makes SignedDistance a true world
        // distance.
        planes[static_cast<size_t>(i)] = {n / length, raw[i].w / length};
    }
    return planes;
}

bool Camera::IsInsideFrustum(const glm::vec3& world) const {
    for (const Plane& plane : FrustumPlanes()) {
        // A point exactly on a plane counts as inside.
        if (plane.SignedDistance(world) < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace Engine
