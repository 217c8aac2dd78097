#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

// The game's view: high above the pile, tilted a little towards the player.
Camera PileCamera() {
    Camera camera;
    camera.fieldOfView = 50.0f;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 100.0f;
    camera.position = {0.0f, 15.0f, 5.5f};
    camera.LookAt({0.0f, 0.0f, 0.4f});
    camera.SetViewport({540.0f, 960.0f});
    return camera;
}

TEST(CameraTest, ScreenToWorldAndBackIsTheSamePoint) {
    const Camera camera = PileCamera();
    const glm::vec3 cases[] = {{270.0f, 480.0f, 10.0f}, {0.0f, 0.0f, 0.3f},    {540.0f, 960.0f, 100.0f},
                               {12.5f, 900.0f, 15.0f},  {400.0f, 33.0f, 2.0f}, {-50.0f, 1200.0f, 7.0f}};
    for (const glm::vec3& screen : cases) {
        const glm::vec3 world = camera.ScreenToWorldPoint(screen);
        const glm::vec3 back = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-2f) << "screen " << screen.x << "," << screen.y;
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        EXPECT_NEAR(back.z, screen.z, 1e-3f);
        // Depth is the distance along the view direction, as the grabber expects.
        EXPECT_NEAR(glm::dot(world - camera.position, camera.Forward()), screen.z, 1e-3f);
    }
}

TEST(CameraTest, ScreenAxesFollowSdl) {
    const Camera camera = PileCamera();
    const glm::vec3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, 0.4f});
    EXPECT_NEAR(centre.x, 270.0f, 0.01f);
    EXPECT_NEAR(centre.y, 480.0f, 0.01f);
    // World +x is screen right; nearer the player (+z) is lower on the screen (y grows down).
    EXPECT_GT(camera.WorldToScreenPoint({2.0f, 0.0f, 0.4f}).x, centre.x);
    EXPECT_GT(camera.WorldToScreenPoint({0.0f, 0.0f, 3.0f}).y, centre.y);
}

TEST(CameraTest, RayThroughAScreenPointHitsWhatProjectsThere) {
    const Camera camera = PileCamera();
    const glm::vec3 target{1.7f, 0.5f, -2.2f};
    const glm::vec3 screen = camera.WorldToScreenPoint(target);
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // The ray starts on the near plane and passes through the target.
    EXPECT_NEAR(glm::dot(ray.origin - camera.position, camera.Forward()), camera.nearClipPlane, 1e-4f);
    const glm::vec3 toTarget = target - ray.origin;
    const float along = glm::dot(toTarget, ray.direction);
    EXPECT_LT(glm::length(ray.GetPoint(along) - target), 1e-3f);
}

TEST(CameraTest, FrustumPlanesPointInwardsInTheirOrder) {
    const Camera camera = PileCamera();
    const auto planes = camera.FrustumPlanes();
    for (const Plane& plane : planes) {
        EXPECT_NEAR(glm::length(plane.normal), 1.0f, 1e-4f);
    }
    const glm::vec3 right = camera.Right();
    const glm::vec3 up = camera.Up();
    EXPECT_GT(glm::dot(planes[static_cast<int>(FrustumPlane::Left)].normal, right), 0.5f);
    EXPECT_LT(glm::dot(planes[static_cast<int>(FrustumPlane::Right)].normal, right), -0.5f);
    EXPECT_GT(glm::dot(planes[static_cast<int>(FrustumPlane::Bottom)].normal, up), 0.5f);
    EXPECT_LT(glm::dot(planes[static_cast<int>(FrustumPlane::Top)].normal, up), -0.5f);
    EXPECT_GT(glm::dot(planes[static_cast<int>(FrustumPlane::Near)].normal, camera.Forward()), 0.99f);
    EXPECT_LT(glm::dot(planes[static_cast<int>(FrustumPlane::Far)].normal, camera.Forward()), -0.99f);
    // The near plane lies at the near clip distance: its point nearest the origin is on it.
    const Plane& nearPlane = planes[static_cast<int>(FrustumPlane::Near)];
    EXPECT_NEAR(nearPlane.SignedDistance(camera.position + camera.Forward() * camera.nearClipPlane), 0.0f,
                1e-3f);
    EXPECT_NEAR(nearPlane.SignedDistance(-nearPlane.normal * nearPlane.distance), 0.0f, 1e-4f);
}

TEST(CameraTest, FrustumContainsWhatIsOnScreenAndNothingElse) {
    const Camera camera = PileCamera();
    struct Case {
        glm::vec3 screen;  // x, y, depth
        bool inside;
    };
    const Case cases[] = {
        {{270.0f, 480.0f, 15.0f}, true},  {{5.0f, 5.0f, 1.0f}, true},       {{535.0f, 955.0f, 99.0f}, true},
        {{-5.0f, 480.0f, 15.0f}, false},  {{545.0f, 480.0f, 15.0f}, false}, {{270.0f, -5.0f, 15.0f}, false},
        {{270.0f, 965.0f, 15.0f}, false}, {{270.0f, 480.0f, 0.2f}, false},  {{270.0f, 480.0f, 101.0f}, false},
    };
    for (const Case& c : cases) {
        const glm::vec3 world = camera.ScreenToWorldPoint(c.screen);
        EXPECT_EQ(camera.IsInsideFrustum(world), c.inside)
            << "screen " << c.screen.x << "," << c.screen.y << " depth " << c.screen.z;
    }
    // Behind the camera is outside even though it projects back onto the screen.
    EXPECT_FALSE(camera.IsInsideFrustum(camera.position - camera.Forward() * 10.0f));
}

TEST(CameraTest, LookingStraightDownKeepsAUsableRoll) {
    Camera camera;
    camera.position = {0.0f, 20.0f, 0.0f};
    camera.LookAt({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(glm::dot(camera.Forward(), glm::vec3(0.0f, -1.0f, 0.0f)), 1.0f, 1e-5f);
    // Screen up is the far side of the table (-z), so +z comes towards the player.
    EXPECT_NEAR(glm::dot(camera.Up(), glm::vec3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace Engine
