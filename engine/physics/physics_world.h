#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/body_handle.h"
#include "engine/physics/fixed_step_clock.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_types.h"

namespace Engine {

// The physics server: a Bullet world of bodies with one box collider each, addressed by handles.
// It knows nothing of scene objects; the Rigidbody and BoxCollider components are thin front-ends.
//
// Time: Step(frameDelta) runs whole fixed steps of 0.02 s, at most FixedStepClock's bound per call
// (5, dropping the rest); StepFixed() runs exactly one. Events (trigger enter/exit, bodies leaving
// the world) are handed out after each fixed step: to the listener of their kind when one is set,
// otherwise queued until taken with the Take* calls.
//
// All calls on the main thread. Listeners may create, change and remove bodies.
class PhysicsWorld {
public:
    using TriggerListener = std::function<void(const TriggerEvent&)>;
    using LeftWorldListener = std::function<void(const LeftWorldEvent&)>;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // bodies
    // Makes a body; an invalid description is logged (naming the bad field) and yields a null handle.
    BodyHandle CreateBody(const BodyDesc& desc);
    // Removes a body; bodies resting on it wake up and fall. Its handle (and copies) read as invalid.
    void RemoveBody(BodyHandle body);
    bool IsValid(BodyHandle body) const;
    std::size_t BodyCount() const;

    // pose (a kinematic body placed each step moves there with the implied velocity, so it pushes
    // what it meets and raises trigger events along the way, unless it jumps more than 2 units in one
    // step, which places it without a velocity; other bodies are teleported)
    void SetPosition(BodyHandle body, const glm::vec3& position);
    void SetRotation(BodyHandle body, const glm::quat& rotation);
    void SetPose(BodyHandle body, const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 GetPosition(BodyHandle body) const;
    glm::quat GetRotation(BodyHandle body) const;

    // motion
    void SetMotion(BodyHandle body, BodyMotion motion);
    BodyMotion GetMotion(BodyHandle body) const;
    // Kinematic ⇄ dynamic; a body that becomes dynamic starts at rest.
    void SetKinematic(BodyHandle body, bool kinematic);
    bool IsKinematic(BodyHandle body) const;
    void SetMass(BodyHandle body, float mass);
    float GetMass(BodyHandle body) const;
    void SetVelocity(BodyHandle body, const glm::vec3& velocity);
    glm::vec3 GetVelocity(BodyHandle body) const;
    void SetAngularVelocity(BodyHandle body, const glm::vec3& angularVelocity);
    glm::vec3 GetAngularVelocity(BodyHandle body) const;
    void SetDamping(BodyHandle body, float linear, float angular);
    void SetMaterial(BodyHandle body, float friction, float restitution);
    bool IsSleeping(BodyHandle body) const;
    void WakeUp(BodyHandle body);

    // collider
    void SetBox(BodyHandle body, const glm::vec3& center, const glm::vec3& size);
    glm::vec3 GetBoxCenter(BodyHandle body) const;
    glm::vec3 GetBoxSize(BodyHandle body) const;
    void SetTrigger(BodyHandle body, bool isTrigger);
    bool IsTrigger(BodyHandle body) const;
    // A disabled collider meets nothing; a dynamic body without one still falls.
    void SetColliderEnabled(BodyHandle body, bool enabled);
    bool IsColliderEnabled(BodyHandle body) const;

    // identity
    void SetLayer(BodyHandle body, int layer);
    int GetLayer(BodyHandle body) const;
    void SetTag(BodyHandle body, std::string_view tag);
    const std::string& GetTag(BodyHandle body) const;
    void SetUserData(BodyHandle body, std::uint64_t userData);
    std::uint64_t GetUserData(BodyHandle body) const;

    // forces (dynamic bodies only; others ignore them, as a game engine does)
    void AddForce(BodyHandle body, const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddImpulse(BodyHandle body, const glm::vec3& impulse) {
        AddForce(body, impulse, ForceMode::Impulse);
    }
    void AddTorque(BodyHandle body, const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Pushes the body away from the centre, the centre first lowered by upwardsModifier (so bodies
    // lift), with the amount falling linearly from `force` at the centre to 0 at `radius` and none
    // beyond. A radius of 0 or less pushes with the full amount at any distance.
    void AddExplosionForce(BodyHandle body, float force, const glm::vec3& center, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    // AddExplosionForce on every dynamic body in the sphere whose layer is in the mask; returns them.
    std::vector<BodyHandle> Explode(float force, const glm::vec3& center, float radius,
                                    float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force,
                                    LayerBits layerMask = PhysicsLayers::kAll);

    // queries
    // The first enabled collider on the ray within maxDistance whose layer is in the mask.
    std::optional<BodyHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                   float maxDistance = kInfiniteDistance,
                                   LayerBits layerMask = PhysicsLayers::kDefaultRaycastLayers,
                                   QueryTriggers triggers = QueryTriggers::Collide) const;
    // Bodies whose enabled collider overlaps the sphere, each once, in creation order of their slots.
    std::vector<BodyHandle> OverlapSphere(const glm::vec3& center, float radius,
                                          LayerBits layerMask = PhysicsLayers::kAll,
                                          QueryTriggers triggers = QueryTriggers::Collide) const;

    // world settings
    void SetGravity(const glm::vec3& gravity);
    glm::vec3 GetGravity() const;
    // Contact solver passes per step: more settles tall stacks better and costs time (default 6, as
    // game engines ship).
    void SetSolverIterations(int iterations);
    int GetSolverIterations() const;
    // Layers whose bodies pass through each other (symmetric; everything meets by default).
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;
    // Moving bodies whose centre falls below this height are reported and parked (default -50).
    void SetKillPlane(float y);
    float GetKillPlane() const;
    // A box outside which moving bodies are reported and parked; off by default.
    void SetWorldBounds(const glm::vec3& min, const glm::vec3& max);
    void ClearWorldBounds();

    // time
    // Accumulates a frame's time and runs the fixed steps due (bounded); returns how many ran.
    int Step(float frameDelta);
    // Runs exactly one fixed step and delivers its events.
    void StepFixed();
    FixedStepClock& Clock() { return clock; }
    const FixedStepClock& Clock() const { return clock; }
    std::uint64_t StepCount() const;

    // events
    void SetTriggerListener(TriggerListener listener);
    void SetLeftWorldListener(LeftWorldListener listener);
    // Events since the last call, oldest first.
    std::vector<TriggerEvent> TakeTriggerEvents();
    std::vector<LeftWorldEvent> TakeLeftWorldEvents();

    static constexpr float kInfiniteDistance = 1.0e6f;
    static constexpr int kDefaultSolverIterations = 6;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    FixedStepClock clock;
};

}  // namespace Engine
